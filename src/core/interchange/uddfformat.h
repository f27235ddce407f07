#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace pelorin {

// The namespace and version the export declares; the reader takes any 3.x namespace of the format.
inline constexpr const char *UddfNamespace = "http://www.streit.cc/uddf/3.2/";
inline constexpr const char *UddfNamespacePrefix = "http://www.streit.cc/uddf/";
inline constexpr const char *UddfVersion = "3.2.3";

// Note paragraphs that carry what the format has no element for start with this marker, so that
// the import puts them back into their fields instead of into the comments.
inline constexpr const char *UddfMarker = "[Pelorin] ";

// The labels of the marked paragraphs ("[Pelorin] Dive type: Reef").
namespace UddfMark {
inline constexpr const char *DiveType = "Dive type";
inline constexpr const char *EntryTime = "Entry time";
inline constexpr const char *ExitTime = "Exit time";
inline constexpr const char *SurfaceTemperature = "Surface temperature";
inline constexpr const char *Conditions = "Conditions";
inline constexpr const char *Worksheet = "Worksheet "; // followed by 1..5
} // namespace UddfMark

// A marked paragraph's label and value, when `para` is one.
struct MarkedParagraph {
    QString label;
    QString value;
};
std::optional<MarkedParagraph> ReadMarkedParagraph(const QString &para);
QString MarkedParagraphText(const QString &label, const QString &value);

// A person's one name as the format's first and last name: split at the last blank inside it,
// so that JoinPersonName gives the same name back.
std::pair<QString, QString> SplitPersonName(const QString &name);
QString JoinPersonName(const QString &first, const QString &last);

// "H:MM" of stored hour and minute values (either may be negative), and back.
QString ClockText(int hour, int minute);
std::optional<std::pair<int, int>> ReadClockText(const QString &text);

} // namespace pelorin
