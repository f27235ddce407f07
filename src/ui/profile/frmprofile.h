#pragma once

#include "core/profile/profileeditor.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelorin {

struct AppState;
class LogDocument;
struct UiServices;
class ProfileCanvas;

// "Dive Profile": draws the depth-over-time profile of the current dive by clicks and holds the five
// worksheet texts. Every way of closing it stores the profile as a new record and points the dive at it.
class FrmProfile : public QDialog {
    Q_OBJECT
public:
    FrmProfile(LogDocument &document, UiServices &services, QWidget *parent = nullptr);

    // Appends the latest click as the last point; at 150 points says so and changes nothing.
    void AddPoint();

    const ProfileEditor &editor() const { return *m_editor; }

public slots:
    // Esc and the window manager's close store the profile too: the window has no cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void picProfileMouseDown(QPointF twips);
    void picProfileMouseMove(QPointF twips);
    void cmdClearClick();
    void cmdCloseClick();
    void DrawProfile();
    void StoreProfile();
    void HighlightInfo(bool onPoint);
    void showFullMessage();

    LogDocument &m_document;
    AppState &m_state;
    UiServices &m_services;
    ProfileCanvas *m_picProfile = nullptr;
    std::array<QLabel *, 5> m_lblInfo{};
    std::array<QLineEdit *, ProfileBoxCount> m_txtProf{};
    QPushButton *m_cmdClear = nullptr;
    QPushButton *m_cmdClose = nullptr;
    std::optional<ProfileEditor> m_editor;
};

} // namespace pelorin
