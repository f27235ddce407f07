#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace pelorin {

// Checks, piece by piece as a file is written, that bytes form a well-formed XML document of the
// plain kind the exports write: UTF-8 holding only characters XML allows, an XML declaration,
// one root element, elements with attributes, text and the five named and numeric character
// references. Anything beyond that (comments, CDATA, a DOCTYPE) counts as not well-formed, so a
// document that passes reads in any XML reader. It costs one pass over the bytes, a fraction of
// what a full reader takes.
class XmlWellFormedCheck {
public:
    void feed(QByteArrayView bytes);
    // Nothing when the bytes fed so far are a whole well-formed document, else where and why not.
    std::optional<QString> finish();

private:
    enum class State {
        Text,
        TagOpen, // after '<'
        StartName,
        InTag, // between attributes
        AttrName,
        AttrEquals, // after the name, before '='
        AttrQuote,  // after '=', before the quote
        AttrValue,
        AfterValue,
        EmptyClose, // after '/' in a start tag
        EndName,
        AfterEndName,
        Declaration, // <? ... ?>
        Reference,   // after '&'
    };

    void character(char32_t c);
    const unsigned char *skipText(const unsigned char *p, const unsigned char *end);
    void fail(const char *why);
    void openElement();
    bool endReference();

    State m_state = State::Text;
    State m_referenceFrom = State::Text;
    std::vector<std::string> m_open;
    std::string m_name;
    std::string m_reference;
    char32_t m_quote = 0;
    char32_t m_previous = 0;
    bool m_rootSeen = false;
    bool m_rootClosed = false;
    // A UTF-8 sequence under way: the code point so far and the bytes still to come.
    char32_t m_code = 0;
    int m_pending = 0;
    char32_t m_lowest = 0;
    qint64 m_line = 1;
    qint64 m_column = 0;
    std::optional<QString> m_error;
};

} // namespace pelorin
