#pragma once
// The standard font dialog. Constructing it shows it, modal to its owner,
// and returns when the user has closed it.

#include "platform/IBase.h"
#include "platform/IString.h"

class IFont;
class IWindow;

class IFontDialog : public IBase {
public:
    // The dialog opens with this font chosen and writes the user's choice
    // into it on OK; after Cancel it is unchanged.
    class Settings {
    public:
        explicit Settings(IFont* font) : font_(font) {}
        Settings& setTitle(const IString& title);

    private:
        friend class IFontDialog;
        IFont* font_;
        IString title_;
    };

    struct Style {};
    static Style defaultStyle() { return {}; }

    // The parent is kept for the dialog's placement only; nullptr stands for the desktop.
    IFontDialog(IWindow* parent, IWindow* owner, const Style& style, Settings& settings);
    IFontDialog(const IFontDialog&) = delete;
    IFontDialog& operator=(const IFontDialog&) = delete;

    Boolean pressedOK() const { return pressedOK_; }

private:
    Boolean pressedOK_ = false;
};
