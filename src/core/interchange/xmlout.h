#pragma once

#include "core/interchange/xmltext.h"
#include "core/print/exportfile.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace pelorin {

// Fixed-point SI numbers, without trailing zeros: "30.48", "298.705556", "0.010952". Written
// into a small buffer of their own, as a file holds hundreds of thousands of them.
class XmlNumber {
public:
    explicit XmlNumber(double value, int decimals = 6)
    {
        char *end = std::to_chars(m_digits, m_digits + sizeof m_digits, value, std::chars_format::fixed, decimals).ptr;
        // Fixed notation of a finite number with decimals always has a point.
        if (decimals > 0 && std::isfinite(value)) {
            while (end[-1] == '0')
                --end;
            if (end[-1] == '.')
                --end;
        }
        m_size = size_t(end - m_digits);
        if (view() == "-0") {
            m_digits[0] = '0';
            m_size = 1;
        }
    }
    explicit XmlNumber(qint64 whole)
        : m_size(size_t(std::to_chars(m_digits, m_digits + sizeof m_digits, whole).ptr - m_digits))
    {}
    std::string_view view() const { return {m_digits, m_size}; }

private:
    // A double in fixed notation with nine decimals needs at most 309 + 1 + 9 digits and a sign.
    char m_digits[330];
    size_t m_size = 0;
};

// An XML document written straight into an export writer as QXmlStreamWriter would indent it (one
// blank a level), so that a large log streams to disk instead of growing a buffer. It checks
// what it is asked to write as it goes, so that a file it writes is well-formed without being read
// again: names are XML names, ASCII parts hold no markup, texts are cleaned and escaped in the
// same pass that encodes them, every end matches its start, and there is one root.
class XmlOut {
public:
    explicit XmlOut(ExportWriter &out) : m_out(out) { m_out.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"); }

    void start(std::string_view name)
    {
        if (!isKnownName(name))
            fail("a broken tag name");
        if (m_open.empty() && m_rootSeen)
            fail("a second root element");
        m_rootSeen = true;
        closeStartTag();
        if (!m_open.empty())
            m_open.back().children = true;
        newLine();
        m_out.add('<');
        m_out.add(name);
        m_open.push_back({name, false});
        m_startTagOpen = true;
    }
    void attribute(std::string_view name, QStringView value)
    {
        startAttribute(name);
        characters(value);
        m_out.add('"');
    }
    // An id: a prefix and a number ("dive_12").
    void attribute(std::string_view name, std::string_view prefix, qint64 number)
    {
        startAttribute(name);
        ascii(prefix);
        m_out.add(XmlNumber(number).view());
        m_out.add('"');
    }
    void end()
    {
        if (m_open.empty())
            return fail("an end tag without a start tag");
        const Open top = m_open.back();
        m_open.pop_back();
        if (m_startTagOpen) {
            m_out.add("/>");
            m_startTagOpen = false;
            return;
        }
        if (top.children)
            newLine();
        m_out.add("</");
        m_out.add(top.name);
        m_out.add('>');
    }
    void text(std::string_view name, QStringView value)
    {
        startText(name);
        characters(value);
        endText(name);
    }
    // ASCII that needs no escaping: numbers, dates and ids.
    void text(std::string_view name, std::string_view ascii)
    {
        startText(name);
        this->ascii(ascii);
        endText(name);
    }
    void text(std::string_view name, const XmlNumber &value)
    {
        startText(name);
        m_out.add(value.view()); // digits, a sign and a point
        endText(name);
    }
    // An element of text written in parts, by characters() and ascii() between these two.
    void startText(std::string_view name)
    {
        start(name);
        m_out.add('>');
        m_startTagOpen = false;
    }
    void endText(std::string_view name)
    {
        if (m_open.empty() || !sameName(m_open.back().name, name) || m_startTagOpen)
            return fail("an end tag that does not match its start tag");
        m_out.add("</");
        m_out.add(name);
        m_out.add('>');
        m_open.pop_back();
    }
    // ASCII that needs no escaping: digits, labels.
    void ascii(std::string_view text)
    {
        if (!isPlain(text))
            fail("markup or a control character in a plain part");
        m_out.add(text);
    }
    // A text escaped for XML and cleaned of what it cannot hold, in one pass (see WriteXmlText).
    void characters(QStringView value)
    {
        m_out.addDirect(XmlTextBytesPerUnit * value.size(), [value](char *to) { return WriteXmlText(value, to); });
    }
    // Nothing when the document is whole and well-formed, else the first fault.
    std::optional<QString> finish()
    {
        m_out.add('\n');
        if (!m_rootSeen || !m_open.empty())
            fail("the document ends before its root element is closed");
        if (m_error)
            return QString::fromLatin1(m_error);
        return std::nullopt;
    }

private:
    struct Open {
        std::string_view name;
        bool children;
    };

    static bool isName(std::string_view name);
    static bool sameName(std::string_view a, std::string_view b)
    {
        return (a.data() == b.data() && a.size() == b.size()) || a == b;
    }
    // The names are the program's own literals, a few dozen of them: each is looked at once.
    bool isKnownName(std::string_view name)
    {
        const auto slot = (reinterpret_cast<quintptr>(name.data()) >> 2) % NameCacheSize;
        if (m_nameCache[slot].data() == name.data() && m_nameCache[slot].size() == name.size())
            return true;
        if (!isName(name))
            return false;
        m_nameCache[slot] = name;
        return true;
    }
    static bool isPlain(std::string_view text);
    void fail(const char *why)
    {
        if (!m_error)
            m_error = why;
    }
    void startAttribute(std::string_view name)
    {
        if (!m_startTagOpen)
            fail("an attribute outside a start tag");
        if (!isKnownName(name))
            fail("a broken attribute name");
        m_out.add(' ');
        m_out.add(name);
        m_out.add("=\"");
    }
    void closeStartTag()
    {
        if (m_startTagOpen) {
            m_out.add('>');
            m_startTagOpen = false;
        }
    }
    void newLine()
    {
        static constexpr std::string_view Indent = "\n                                ";
        m_out.add(Indent.substr(0, std::min(Indent.size(), 1 + m_open.size())));
    }

    ExportWriter &m_out;
    std::vector<Open> m_open;
    bool m_startTagOpen = false;
    bool m_rootSeen = false;
    const char *m_error = nullptr;
    static constexpr size_t NameCacheSize = 64;
    std::string_view m_nameCache[NameCacheSize];
};

} // namespace pelorin
