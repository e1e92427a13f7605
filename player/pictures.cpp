// Picture ids by variant, and the replacing of the title and page pictures.
#include "platform.h"
#include "player.h"
#include "player_state.h"

// The variant of the current options picks a block of 100 ids; the arithmetic is 16-bit.
int32_t PictureId(int32_t pictureNumber)
{
    const int variant = (static_cast<int16_t>(Options.sizeMode) * 2 + LetteringOff) * 5 + LookSwitch * 2 + StateSwitch;
    return static_cast<uint16_t>(variant * 100 + 110 + static_cast<int16_t>(pictureNumber));
}

void ReloadTitlePicture()
{
    PlatformReleasePicture(TitlePicture, 0);
    TitlePicture = PlatformLoadPictureResource(PictureId(0), "CG");
}

void LoadPagePicture()
{
    PlatformReleasePicture(PagePicture, 0);
    PagePicture = PlatformLoadPictureResource(PictureId(PagePictureNumber[CurrentPage]), "CG");
}
