#pragma once

#include "platform/IBase.h"
#include "platform/IString.h"

#include <QFont>

// A font: face name, size in whole points, bold and italic.
class IWindow;

class IFont : public IBase {
public:
    IFont();                                // the platform's default font
    explicit IFont(const IWindow* window);  // that window's font
    explicit IFont(const QFont& font);

    IString name() const;
    unsigned long pointSize() const;
    Boolean isBold() const;
    Boolean isItalic() const;

    IFont& setName(const IString& name);
    IFont& setPointSize(unsigned long points);
    IFont& setBold(Boolean bold = true);
    IFont& setItalic(Boolean italic = true);

    // In pixels.
    int textWidth(const IString& text) const;
    int maxCharHeight() const;

    const QFont& qFont() const { return font_; }

private:
    QFont font_;
};
