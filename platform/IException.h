#pragma once
// The layer's exception family. Every exception carries at least one message
// text; text 0 is the first.

#include "platform/IString.h"

#include <string>
#include <vector>

class IException {
public:
    explicit IException(const IString& text);
    virtual ~IException() = default;

    const char* text(unsigned long index = 0) const;  // "" when there is no such text
    unsigned long textCount() const;
    IException& appendText(const IString& text);

private:
    std::vector<std::string> texts_;
};
