/*
 * Reads plain JSON in one forward pass, with a cursor that the methods share and that is not moved
 * back. ReadValue picks a method by the first character, and the object and array readers call it
 * again for their members. A false from any of them ends the whole read, so on failure the cursor
 * may be left in the middle of a token. Containers are filled in place inside a local value, which
 * reaches the caller only once the whole text has been accepted.
 */
#include "vexlorengine/core/JsonFileReader.h"

#include <charconv>
#include <cstdint>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What may follow a number or a word in plain JSON.
bool EndsToken(const char* at, const char* end) {
    // The end of the text counts too, so a bare 12 is complete, while 12x is refused.
    if (at == end) return true;
    const char c = *at;
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ']' || c == '}';
}

}  // namespace

bool JsonFileReader::Read(const std::string& text, Json::Value& out, int depthLimit) {
    JsonFileReader reader(text.data(), text.data() + text.size(), depthLimit);
    Json::Value value;
    reader.SkipSpaces();
    // The outermost value is level 1 and scalars count as a level: with a limit of 2, [1] is read
    // and [[1]] is not, as its number sits at level 3.
    if (!reader.ReadValue(value, 1)) return false;
    reader.SkipSpaces();
    if (reader.mAt != reader.mEnd) return false;
    out.swap(value);
    return true;
}

JsonFileReader::JsonFileReader(const char* begin, const char* end, int depthLimit)
    : mBegin(begin), mAt(begin), mEnd(end), mDepthLimit(depthLimit) {}

void JsonFileReader::SkipSpaces() {
    while (mAt != mEnd && (*mAt == ' ' || *mAt == '\t' || *mAt == '\n' || *mAt == '\r')) ++mAt;
}

// Offsets count from the start of the text. The limit is taken from the cursor, so this must run
// after the value has been consumed and before any spaces behind it are skipped.
void JsonFileReader::SetPlace(Json::Value& value, const char* start) const {
    value.setOffsetStart(start - mBegin);
    value.setOffsetLimit(mAt - mBegin);
}

bool JsonFileReader::ReadValue(Json::Value& out, int depth) {
    if (depth > mDepthLimit || mAt == mEnd) return false;
    const char* start = mAt;
    switch (*mAt) {
    case '{':
        if (!ReadObject(out, depth)) return false;
        break;
    case '[':
        if (!ReadArray(out, depth)) return false;
        break;
    case '"': {
        // One buffer serves all string values, as the text is copied into a Json::Value before the
        // next one is read. Passing both ends keeps zero bytes inside the string.
        if (!ReadString(mScratch)) return false;
        Json::Value text(mScratch.data(), mScratch.data() + mScratch.size());
        out.swapPayload(text);
        break;
    }
    case 't':
        if (!ReadWord("true", Json::Value(true), out)) return false;
        break;
    case 'f':
        if (!ReadWord("false", Json::Value(false), out)) return false;
        break;
    case 'n':
        if (!ReadWord("null", Json::Value(), out)) return false;
        break;
    default:
        if (!ReadNumber(out)) return false;
        break;
    }
    // swapPayload exchanges type and content but not offsets, so the place is set on the final
    // value after the swap.
    SetPlace(out, start);
    return true;
}

bool JsonFileReader::ReadObject(Json::Value& out, int depth) {
    Json::Value object(Json::objectValue);
    out.swapPayload(object);
    ++mAt;
    SkipSpaces();
    if (mAt != mEnd && *mAt == '}') {
        ++mAt;
        return true;
    }
    std::string key;
    while (true) {
        if (mAt == mEnd || *mAt != '"' || !ReadString(key)) return false;
        SkipSpaces();
        if (mAt == mEnd || *mAt != ':') return false;
        ++mAt;
        SkipSpaces();
        const Json::ArrayIndex before = out.size();
        // demand adds a null member under a new key and returns it to be filled in place. If the
        // size did not grow, the key was already there.
        Json::Value* member = out.demand(key.data(), key.data() + key.size());
        // A repeated key: the library's reader decides what it means.
        if (out.size() == before) return false;
        if (!ReadValue(*member, depth + 1)) return false;
        SkipSpaces();
        if (mAt == mEnd) return false;
        if (*mAt == '}') {
            ++mAt;
            return true;
        }
        if (*mAt != ',') return false;
        ++mAt;
        SkipSpaces();
    }
}

bool JsonFileReader::ReadArray(Json::Value& out, int depth) {
    Json::Value array(Json::arrayValue);
    out.swapPayload(array);
    ++mAt;
    SkipSpaces();
    if (mAt != mEnd && *mAt == ']') {
        ++mAt;
        return true;
    }
    for (Json::ArrayIndex index = 0;; ++index) {
        // Indexing one past the last element grows the array. After a trailing comma, as in [1,],
        // ReadValue meets the bracket, falls through to ReadNumber and fails there.
        if (!ReadValue(out[index], depth + 1)) return false;
        SkipSpaces();
        if (mAt == mEnd) return false;
        if (*mAt == ']') {
            ++mAt;
            return true;
        }
        if (*mAt != ',') return false;
        ++mAt;
        SkipSpaces();
    }
}

bool JsonFileReader::ReadString(std::string& out) {
    out.clear();
    ++mAt;  // the opening quote
    while (mAt != mEnd) {
        const char* run = mAt;
        while (mAt != mEnd && *mAt != '"' && *mAt != '\\') ++mAt;
        // Characters between escapes are copied as one run: ab\ncd appends ab, then the line feed,
        // then cd.
        out.append(run, mAt);
        if (mAt == mEnd) return false;
        if (*mAt == '"') {
            ++mAt;
            return true;
        }
        // A backslash as the last character has nothing to escape, and reading on would pass the
        // end.
        if (++mAt == mEnd) return false;
        switch (*mAt++) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;  // a code point, or a bad escape
        }
    }
    return false;
}

// Plain JSON numbers only. Whole numbers of up to 18 digits are exact in
// 64 bits and become the signed integers the library makes of them; others
// with a point or an exponent become doubles, read correctly rounded as the
// library's stream does. Longer whole numbers, and numbers out of a double's
// range, are left to the library.
bool JsonFileReader::ReadNumber(Json::Value& out) {
    const char* start = mAt;
    const bool negative = *mAt == '-';
    if (negative) ++mAt;
    if (mAt == mEnd || !IsDigit(*mAt)) return false;
    const char* digits = mAt;
    // A leading zero stands alone: 012 stops after the 0, and EndsToken then refuses the 1.
    if (*mAt == '0') {
        ++mAt;
    } else {
        while (mAt != mEnd && IsDigit(*mAt)) ++mAt;
    }
    const char* digitsEnd = mAt;
    bool whole = true;
    if (mAt != mEnd && *mAt == '.') {
        whole = false;
        ++mAt;
        if (mAt == mEnd || !IsDigit(*mAt)) return false;
        while (mAt != mEnd && IsDigit(*mAt)) ++mAt;
    }
    if (mAt != mEnd && (*mAt == 'e' || *mAt == 'E')) {
        whole = false;
        ++mAt;
        if (mAt != mEnd && (*mAt == '+' || *mAt == '-')) ++mAt;
        if (mAt == mEnd || !IsDigit(*mAt)) return false;
        while (mAt != mEnd && IsDigit(*mAt)) ++mAt;
    }
    if (!EndsToken(mAt, mEnd)) return false;
    if (whole) {
        // Eighteen nines are below the 64-bit limit of about 9.22e18, so neither the loop nor the
        // negation can overflow. The sign is not counted.
        if (digitsEnd - digits > 18) return false;
        int64_t value = 0;
        for (const char* c = digits; c != digitsEnd; ++c) value = value * 10 + (*c - '0');
        Json::Value number(static_cast<Json::Int64>(negative ? -value : value));
        out.swapPayload(number);
        return true;
    }
    double value = 0.0;
    // Starts at the sign, unlike the digit loop above. A value out of range, such as 1e999, comes
    // back as an error code, and the end pointer must match the token scanned above.
    const std::from_chars_result result = std::from_chars(start, mAt, value);
    if (result.ec != std::errc() || result.ptr != mAt) return false;
    Json::Value number(value);
    out.swapPayload(number);
    return true;
}

// The value is taken as a copy so that its payload can be swapped out. The check after the loop
// refuses a longer word such as nullx.
bool JsonFileReader::ReadWord(const char* word, Json::Value value, Json::Value& out) {
    for (const char* c = word; *c; ++c, ++mAt) {
        if (mAt == mEnd || *mAt != *c) return false;
    }
    if (!EndsToken(mAt, mEnd)) return false;
    out.swapPayload(value);
    return true;
}
