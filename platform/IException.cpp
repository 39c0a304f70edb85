/*
 * Keeps a list of texts: the constructor's message comes first, appended ones follow, and an index
 * past the end gives "".
 */
#include "platform/IException.h"

IException::IException(const IString& text) : texts_{text.c_str()} {}

const char* IException::text(unsigned long index) const
{
    return index < texts_.size() ? texts_[index].c_str() : "";
}

unsigned long IException::textCount() const { return texts_.size(); }

IException& IException::appendText(const IString& text)
{
    texts_.emplace_back(text.c_str());
    return *this;
}
