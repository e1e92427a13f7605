// The yes/no question box: the system's own, owned by the player's window.
#include "windows_api.h"

#include "input.h"
#include "log.h"
#include "os_services.h"
#include "platform.h"
#include "utf16.h"
#include "window.h"

int Win32QuestionBox(const char* text, const char* caption, uint32_t flags)
{
    if (!LayerWindow()) {
        return 0;
    }
    if ((flags & MB_TYPEMASK) != MB_YESNO) {
        LayerLog("Question box: only yes/no boxes are shown (flags %u)", static_cast<unsigned>(flags));
        return 0;
    }
    if (LayerQuitRequested()) {
        return MessageBoxAnswerNo;
    }
    const std::wstring wideText = Utf16(text);
    const std::wstring wideCaption = Utf16(caption);
    const UINT style = MB_YESNO | (flags & MB_ICONMASK);
    const int answer = MessageBoxW(LayerWindow(), wideText.c_str(), wideCaption.c_str(), style);
    if (answer == 0) {
        LayerLog("Question box: cannot show it (error %lu); taken as no", GetLastError());
    }
    InputLetGo();  // the keys and buttons that answered the box are not the player's
    return answer == IDYES ? MessageBoxAnswerYes : MessageBoxAnswerNo;
}
