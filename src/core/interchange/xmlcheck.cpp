/*
 * Reads XML bytes chunk by chunk and records the first place where they stop being well-formed.
 * feed() decodes UTF-8 and hands code points to character(), a state machine over tags,
 * attributes, text and references; runs of text and tag names go past it for speed. All progress
 * lives in members, so a chunk may end anywhere, even inside a character or a tag. finish()
 * belongs after the last chunk, since only it can tell that the input stopped too early.
 */
#include "core/interchange/xmlcheck.h"

#include <QCoreApplication>

namespace pelorin {

namespace {

// ASCII only, so a name with an accented letter is refused and char(c) loses nothing when
// character() stores it.
bool isNameStart(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
bool isNameChar(char32_t c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
// An ASCII byte of text that needs no look: not markup, not a line break, not a control character.
bool isPlainText(unsigned char b) { return b >= 0x20 && b < 0x80 && b != '<' && b != '&'; }
// isNameChar as a table for the inner loop of feed(). Both must accept the same characters, or a
// tag name would be judged by which path reads it. Entries from 128 up stay false, so a UTF-8 byte
// ends a run.
struct NameBytes {
    bool is[256] = {};
    constexpr NameBytes()
    {
        for (int c = 0; c < 128; ++c)
            is[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':'
                    || c == '-' || c == '.';
    }
};
constexpr NameBytes NameByteTable;
bool isNameByte(unsigned char b) { return NameByteTable.is[b]; }
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters XML 1.0 allows in a document.
bool isXmlChar(char32_t c)
{
    if (c < 0x20)
        return c == '\t' || c == '\n' || c == '\r';
    // The gaps leave out the surrogates D800 to DFFF, and FFFE and FFFF.
    return (c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

// Keeps the first error only. Setting it also ends the loop in feed(), so later chunks are not
// read.
void XmlWellFormedCheck::fail(const char *why)
{
    if (!m_error)
        m_error = QCoreApplication::translate("XmlCheck", "line %1, column %2: %3")
                      .arg(m_line)
                      .arg(m_column)
                      .arg(QLatin1String(why));
}

void XmlWellFormedCheck::feed(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end && !m_error) {
        const unsigned char b = *p++;
        if (m_pending > 0) {
            if ((b & 0xC0) != 0x80)
                return fail("the UTF-8 is broken");
            // Each continuation byte adds six bits: for C3 A9 the lead leaves 3, and (3 << 6) |
            // 0x29 gives E9.
            m_code = (m_code << 6) | (b & 0x3F);
            if (--m_pending == 0) {
                // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
                // reach.
                if (m_code < m_lowest)
                    return fail("the UTF-8 is broken");
                character(m_code);
            }
            continue;
        }
        if (b < 0x80) {
            // Runs of plain ASCII text and line breaks, and the names of tags, go by without the
            // state machine.
            if (m_state == State::Text && !m_open.empty() && (isPlainText(b) || isSpace(b))) {
                // Steps back one, as b is already taken off p. Since b passed the test, skipText
                // moves at least one byte and may read p[-1]. Outside the root, character() must
                // see each byte to refuse text there.
                p = skipText(p - 1, end);
                continue;
            }
            if ((m_state == State::TagOpen || (m_state == State::EndName && m_name.empty())) && isNameStart(b)) {
                m_name.clear();
                if (m_state == State::TagOpen)
                    m_state = State::StartName;
            }
            // In an end tag the run starts at the second letter, once character() has stored the
            // first. A run cut by the end of the chunk goes on in the next call, as the state and
            // m_name are kept.
            if ((m_state == State::StartName || (m_state == State::EndName && !m_name.empty())) && isNameByte(b)) {
                const unsigned char *run = p;
                while (run < end && isNameByte(*run))
                    ++run;
                m_name.append(reinterpret_cast<const char *>(p - 1), size_t(run - p + 1));
                m_column += run - p + 1;
                m_previous = run[-1];
                p = run;
                continue;
            }
            character(b);
        } else if ((b & 0xE0) == 0xC0) {
            m_code = b & 0x1F, m_pending = 1, m_lowest = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            m_code = b & 0x0F, m_pending = 2, m_lowest = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            m_code = b & 0x07, m_pending = 3, m_lowest = 0x10000;
        } else {
            return fail("the UTF-8 is broken");
        }
    }
}

// Past plain text inside an element: ASCII without markup, line breaks, and whole UTF-8
// sequences of characters XML allows. Stops at anything else, for the state machine to look at.
const unsigned char *XmlWellFormedCheck::skipText(const unsigned char *p, const unsigned char *end)
{
    const unsigned char *from = p;
    const unsigned char *lineStart = nullptr;
    while (p < end) {
        const unsigned char b = *p;
        if (isPlainText(b) || b == '\t' || b == '\r') {
            ++p;
            continue;
        }
        if (b == '\n') {
            ++m_line;
            lineStart = ++p;
            continue;
        }
        // Starts at C2 because C0 and C1 only begin overlong forms. A sequence cut by the end of
        // the chunk fails the length test and goes back to feed(), which carries it over in
        // m_pending.
        if (b >= 0xC2 && b < 0xE0 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            p += 2;
            continue;
        }
        if ((b & 0xF0) == 0xE0 && end - p >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            const char32_t code = (char32_t(b & 0x0F) << 12) | (char32_t(p[1] & 0x3F) << 6) | char32_t(p[2] & 0x3F);
            if (code < 0x800 || !isXmlChar(code))
                break;
            p += 3;
            continue;
        }
        break;
    }
    // Close enough for a message: a column counts bytes here.
    m_column = lineStart ? p - lineStart : m_column + (p - from);
    m_previous = p[-1];
    return p;
}

// Runs at the '>' of a start tag, with the tag's name still in m_name, as attribute names are not
// stored. Empty elements do not come here, so EmptyClose repeats the root check.
void XmlWellFormedCheck::openElement()
{
    if (m_rootClosed)
        return fail("a second root element"); // and nothing more is read
    m_rootSeen = true;
    m_open.push_back(m_name);
}

bool XmlWellFormedCheck::endReference()
{
    const std::string &r = m_reference;
    if (r == "amp" || r == "lt" || r == "gt" || r == "quot" || r == "apos")
        return true;
    if (r.size() < 2 || r[0] != '#')
        return false;
    const bool hex = r[1] == 'x';
    char32_t code = 0;
    for (size_t i = hex ? 2 : 1; i < r.size(); ++i) {
        const char c = r[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        // Tested before multiplying: code is at most 10FFFF below, so 16 times it plus a digit
        // fits in 32 bits.
        if (digit < 0 || code > 0x10FFFF)
            return false;
        // For #x41: 0 * 16 + 4 = 4, then 4 * 16 + 1 = 65, the letter A.
        code = code * (hex ? 16 : 10) + char32_t(digit);
    }
    // The size test refuses "#x" without digits. A number must name a character allowed literally,
    // so #0 and #xD800 fail.
    return r.size() > (hex ? 2u : 1u) && isXmlChar(code);
}

// The position is counted before any test, so an error names the character that caused it.
void XmlWellFormedCheck::character(char32_t c)
{
    if (c == '\n') {
        ++m_line;
        m_column = 0;
    } else {
        ++m_column;
    }
    if (!isXmlChar(c))
        return fail("a character XML cannot hold");
    switch (m_state) {
    case State::Text:
        if (c == '<') {
            m_state = State::TagOpen;
        } else if (c == '&') {
            if (m_open.empty())
                return fail("text outside the root element");
            m_reference.clear();
            // Attribute values share the Reference state, so it has to know where to return at
            // ';'.
            m_referenceFrom = State::Text;
            m_state = State::Reference;
        } else if (m_open.empty() && !isSpace(c)) {
            return fail("text outside the root element");
        }
        break;
    case State::TagOpen:
        m_name.clear();
        if (c == '/') {
            m_state = State::EndName;
        } else if (c == '?' && !m_rootSeen) {
            m_state = State::Declaration;
        } else if (isNameStart(c)) {
            m_name.push_back(char(c));
            m_state = State::StartName;
        } else {
            return fail("a tag without a name");
        }
        break;
    case State::StartName:
        if (isNameChar(c)) {
            m_name.push_back(char(c));
        } else if (isSpace(c)) {
            m_state = State::InTag;
        } else if (c == '>') {
            openElement();
            m_state = State::Text;
        } else if (c == '/') {
            m_state = State::EmptyClose;
        } else {
            return fail("a broken tag name");
        }
        break;
    case State::InTag:
    case State::AfterValue:
        if (c == '>') {
            openElement();
            m_state = State::Text;
        } else if (c == '/') {
            m_state = State::EmptyClose;
        } else if (isSpace(c)) {
            // White space is what allows another attribute: a name straight after a closing quote
            // finds AfterValue and fails.
            m_state = State::InTag;
        } else if (m_state == State::InTag && isNameStart(c)) {
            m_state = State::AttrName;
        } else {
            return fail("a broken start tag");
        }
        break;
    case State::AttrName:
        if (c == '=')
            m_state = State::AttrQuote;
        else if (isSpace(c))
            m_state = State::AttrEquals;
        else if (!isNameChar(c))
            return fail("a broken attribute name");
        break;
    case State::AttrEquals:
        if (c == '=')
            m_state = State::AttrQuote;
        else if (!isSpace(c))
            return fail("an attribute without a value");
        break;
    case State::AttrQuote:
        if (c == '"' || c == '\'') {
            m_quote = c;
            m_state = State::AttrValue;
        } else if (!isSpace(c)) {
            return fail("an attribute value without quotes");
        }
        break;
    case State::AttrValue:
        if (c == m_quote) {
            m_state = State::AfterValue;
        } else if (c == '<') {
            return fail("'<' in an attribute value");
        } else if (c == '&') {
            m_reference.clear();
            m_referenceFrom = State::AttrValue;
            m_state = State::Reference;
        }
        break;
    case State::EmptyClose:
        if (c != '>')
            return fail("a broken empty element");
        if (m_rootClosed)
            return fail("a second root element");
        m_rootSeen = true;
        // With nothing open, this empty element was the root itself.
        m_rootClosed = m_open.empty();
        m_state = State::Text;
        break;
    case State::EndName:
    case State::AfterEndName:
        if (m_state == State::EndName && isNameChar(c) && (!m_name.empty() || isNameStart(c))) {
            m_name.push_back(char(c));
        } else if (isSpace(c) && !m_name.empty()) {
            m_state = State::AfterEndName;
        } else if (c == '>') {
            // An end tag without a name fails here too, as no stored name is empty.
            if (m_open.empty() || m_open.back() != m_name)
                return fail("an end tag that does not match its start tag");
            m_open.pop_back();
            m_rootClosed = m_open.empty();
            m_state = State::Text;
        } else {
            return fail("a broken end tag");
        }
        break;
    case State::Declaration:
        // A '>' ends the declaration only right after '?', which is what m_previous is kept for.
        if (c == '>' && m_previous == '?')
            m_state = State::Text;
        break;
    case State::Reference:
        if (c == ';') {
            if (!endReference())
                return fail("an unknown character reference");
            m_state = m_referenceFrom;
        } else if (m_reference.size() > 10 || !(isNameChar(c) || c == '#')) {
            return fail("a broken character reference");
        } else {
            // Reached with at most 10 characters stored, so m_reference stops at 11 and a stray
            // '&' fails early.
            m_reference.push_back(char(c));
        }
        break;
    }
    m_previous = c;
}

std::optional<QString> XmlWellFormedCheck::finish()
{
    if (!m_error && m_pending > 0)
        fail("the UTF-8 is broken");
    // Empty input fails here, as no root was closed. The state matters too: a lone '<' after the
    // root leaves TagOpen.
    if (!m_error && (!m_rootClosed || m_state != State::Text))
        fail("the document ends before its root element is closed");
    return m_error;
}

} // namespace pelorin
