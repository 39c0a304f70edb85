#pragma once
// Plain 8-bit text. Character positions count from 1; a search that finds
// nothing gives 0.

#include <string>

class IString {
public:
    IString() = default;
    IString(const char* text);  // nullptr gives the empty text
    IString(const char* bytes, unsigned long length);
    explicit IString(double value);         // "%.*g" at precision 15
    explicit IString(unsigned long value);  // "%lu"

    unsigned long length() const;
    const char* c_str() const;

    // Position of the first occurrence at or after startPos, or 0.
    unsigned long indexOf(const IString& text, unsigned long startPos = 1) const;
    // Position of the last character at or before startPos that is one of
    // characters, or 0.
    unsigned long lastIndexOfAnyOf(const IString& characters, unsigned long startPos) const;

    // The characters from startPos on (at most length of them); positions past
    // the end give the empty text.
    IString subString(unsigned long startPos, unsigned long length) const;

    // Remove every leading / trailing character that is one of characters.
    IString& strip(const IString& characters);
    IString& stripLeading(const IString& characters);
    IString& stripTrailing(const IString& characters);

    // The longest leading decimal number after white space; 0 when there is none.
    double asDouble() const;

    IString& operator+=(const IString& other);

    friend bool operator==(const IString&, const IString&) = default;

private:
    std::string text_;
};

IString operator+(const IString& left, const IString& right);
