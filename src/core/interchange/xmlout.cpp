/*
 * Byte tables that let XmlOut test names and ASCII parts with one lookup per byte. isName()
 * answers for names not found in the writer's name cache, isPlain() for each part passed to
 * ascii().
 */
#include "core/interchange/xmlout.h"

namespace pelorin {

namespace {

// The ASCII bytes of XML names, and the bytes a plain part may hold (printable, no markup).
struct ByteClasses {
    bool nameStart[256] = {};
    bool name[256] = {};
    bool plain[256] = {};
    constexpr ByteClasses()
    {
        for (int c = 0; c < 128; ++c) {
            nameStart[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
            name[c] = nameStart[c] || (c >= '0' && c <= '9') || c == '-' || c == '.';
            // The double quote is out because ascii() also writes inside attribute values.
            plain[c] = c >= 0x20 && c < 0x7F && c != '<' && c != '>' && c != '&' && c != '"';
        }
    }
};
constexpr ByteClasses Bytes;

// Where char is signed, a byte above 127 would otherwise become a huge index.
unsigned char byteAt(std::string_view text, size_t i) { return static_cast<unsigned char>(text[i]); }

} // namespace

bool XmlOut::isName(std::string_view name)
{
    if (name.empty() || !Bytes.nameStart[byteAt(name, 0)])
        return false;
    for (size_t i = 1; i < name.size(); ++i) {
        if (!Bytes.name[byteAt(name, i)])
            return false;
    }
    return true;
}

bool XmlOut::isPlain(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (!Bytes.plain[byteAt(text, i)])
            return false;
    }
    return true;
}

} // namespace pelorin
