/*
 * Lays out three button pages as fixed runs of records, each record holding enabled, on, left,
 * top, right, bottom and label in 640x480 coordinates that the drawing code scales. Page 0 sets
 * each option's two choices side by side, the first on the left; its first seven pairs follow the
 * order of the switches that SyncOptionButtons copies into the on flags. Page 1 holds the six
 * episode buttons, page 2 the single menu button. Every page is padded with end records, and
 * drawing stops at the first record whose left edge is EndRecordLeft.
 */
#include "data/scripts.h"
#include "names.h"
#include "player_state.h"

// The end record: a left edge of 999 ends a page.
#define END_RECORD                       \
    {                                    \
        0, 0, EndRecordLeft, 0, 0, 0, "" \
    }
// Five end records at once: page 0's 20 buttons plus two of these, page 1's 6 plus four of these
// and four singles, and page 2's 1 plus five and four singles each come to 30 records.
#define END_RECORDS_5 END_RECORD, END_RECORD, END_RECORD, END_RECORD, END_RECORD

// Page 0: the title screen's options, one row per OptionButton in its order. Page 1: its
// episodes. Page 2: the scenario's menu button.
// enabled, on, left, top, right, bottom, label
const ButtonPageTable ButtonLayout = {{
    {
        {1, 1, 440, 230, 530, 250, LookNames[0]},
        {1, 0, 535, 230, 625, 250, LookNames[1]},
        {1, 0, 440, 255, 530, 275, StateNames[0]},
        {1, 0, 535, 255, 625, 275, StateNames[1]},
        {1, 0, 440, 280, 530, 300, "ﾃｷｽﾄ有り"},
        {1, 0, 535, 280, 625, 300, "ﾃｷｽﾄ無し"},
        {1, 0, 440, 305, 530, 325, "擬音有り"},
        {1, 0, 535, 305, 625, 325, "擬音無し"},
        {1, 0, 440, 330, 530, 350, "音楽有り"},
        {1, 0, 535, 330, 625, 350, "音楽無し"},
        {1, 0, 440, 355, 530, 375, "効果音有り"},
        {1, 0, 535, 355, 625, 375, "効果音無し"},
        {1, 0, 440, 380, 530, 400, "手動再生"},
        {1, 0, 535, 380, 625, 400, "自動再生"},
        {1, 0, 535, 405, 578, 425, "早い"},
        {1, 0, 582, 405, 625, 425, "遅い"},
        {1, 0, 0, 0, 100, 20, "640×480 "},
        {1, 0, 105, 0, 205, 20, "960×720 "},
        {1, 0, 210, 0, 310, 20, "1280×960 "},
        {1, 0, 440, 405, 530, 425, "ＥＮＤ"},
        END_RECORDS_5,
        END_RECORDS_5,
    },
    {
        {1, 0, 20, 305, 100, 325, EpisodeTitle0},
        {1, 0, 105, 305, 185, 325, EpisodeTitle1},
        {1, 0, 190, 305, 275, 325, EpisodeTitle2},
        {1, 0, 20, 330, 100, 350, EpisodeTitle3},
        {1, 0, 105, 330, 185, 350, EpisodeTitle4},
        {1, 0, 190, 330, 275, 350, EpisodeTitle5},
        END_RECORDS_5,
        END_RECORDS_5,
        END_RECORDS_5,
        END_RECORDS_5,
        END_RECORD,
        END_RECORD,
        END_RECORD,
        END_RECORD,
    },
    {
        {1, 0, 540, 0, 640, 20, "メニュー"},
        END_RECORDS_5,
        END_RECORDS_5,
        END_RECORDS_5,
        END_RECORDS_5,
        END_RECORDS_5,
        END_RECORD,
        END_RECORD,
        END_RECORD,
        END_RECORD,
    },
}};
