// Episode 4: the clock-maker's shop, second half. Tobias sets the shop's clocks going again,
// hears in the dark what is wrong with them, takes the station clock back to its tower and
// meets his master off the morning train. Pictures 46 to 51. Finishing it goes back to
// episode 1.
#include "data/scripts.h"

const char EpisodeTitle4[] = "時計店 下";

// clang-format off
// Page by page: the lines of the text box, then the marker and the cue of the page.
// A comment on "SC" and "CG" says what the picture shows.
const char* const EpisodeScript4[ScriptSlots] = {
    "その夜、駅の大時計の機械は、僕の作業台の上にあった。",
    "SC", "-1",  // 46: the workshop at night, the station clock's movement on the bench
    "昼のうちに、オルセンさんと二人で塔から下ろしたのだ。",
    "真鍮の歯車は重く、指が痺れるほど冷たかった。",
    "C", "-1",
    "ばらして調べたが、どこも壊れてはいない。",
    "なのに振り子を揺らすと、いくらも経たずに止まってしまう。",
    "C", "-1",
    "僕は手を止め、店の時計を先に動かすことにした。",
    "一台ずつ振り子を揺らすと、店に呼吸が戻ってきた。",
    "CG", "5",  // 47: the wall of clocks ticking again by lamplight
    "柱時計、鳩時計、棚の置き時計。",
    "百あまりの音が重なり合って、店じゅうを満たしていく。",
    "僕はしばらく、目を閉じてその音を聞いていた。",
    "C", "5",
    "そのうちに、妙なことに気がついた。",
    "拍子のそろわない時計が、いくつも混じっている。",
    "C", "5",
    "チク、タク、と等しく刻むはずの音が、",
    "チク、タ……ク、と片足を引きずるように鳴っている。",
    "親方が『片振り』と呼んで、何より嫌ったものだ。",
    "C", "5",
    "昼間なら、町の音にまぎれて気づかなかっただろう。",
    "時計の音しかない夜だから、聞こえたのだ。",
    "C", "5",
    "そのとき、ランプの油が尽きて、ふっと明かりが消えた。",
    "闇の中に、時計の音だけが残った。",
    "BK", "5",
    "不思議と、怖くはなかった。",
    "見えない分だけ、音の一つ一つがはっきりと聞こえる。",
    "ずれた音がどの壁のどの時計か、手に取るようにわかった。",
    "C", "5",
    "ランプに油を足して、僕は一台ずつ時計の傾きを直した。",
    "耳で聞き、指先でほんの少しだけ台をずらす。",
    "C", "5",
    "最後の一台がそろったとき、窓の外が白み始めていた。",
    "C", "5",
    "僕は作業台に戻り、大時計の振り子をそっと揺らした。",
    "今度は、音を聞きながら。",
    "CG", "5",  // 48: the movement's pendulum swinging on the bench at dawn
    "「タク」がわずかに遅い。振り子の腕を少しだけ曲げる。",
    "大時計の音が、店の時計たちの拍子にぴたりとそろった。",
    "C", "5",
    "壊れていたのではない。ずらしてあったのだ。",
    "C", "5",
    "朝日が差すころ、僕は機械を荷車に積んで店を出た。",
    "CG", "3",  // 49: the lanes in the early morning, a handcart on the cobbles
    "パン屋のおかみさんが、窓から顔を出した。",
    "「トビ、ゆうべは店がずいぶんにぎやかだったね」",
    "C", "-1",
    "僕は笑ってうなずき、駅への坂を上った。",
    "C", "3",
    "オルセンさんと塔に機械を戻し、振り子を揺らした。",
    "CG", "5",  // 50: inside the station clock tower
    "大時計は、止まらなかった。",
    "塔の中に、落ち着いた拍子が静かに響いている。",
    "C", "5",
    "僕は針を、自分の懐中時計に合わせた。",
    "C", "5",
    "朝の列車が着き、灰色の外套の老人が降りてきた。",
    "CG", "3",  // 51: the platform as the morning train comes in
    "親方は大時計を見上げ、懐中時計を取り出した。",
    "長いあいだ黙って、二つの針を見比べていた。",
    "C", "-1",
    "「合っているな」",
    "それだけ言って、親方は時計をしまった。",
    "C", "-1",
    "「店の時計も、みんな動いています」",
    "「そうか」",
    "親方は、ほんの少しだけ笑ったようだった。",
    "C", "-1",
    "あの朝から、もう四十年が過ぎた。",
    "親方はとうに亡くなり、店は僕が継いだ。",
    "C", "-1",
    "今の僕にも、弟子が一人いる。",
    "耳のいい、負けず嫌いな娘だ。",
    "C", "-1",
    "明日の朝、僕は一番列車で町を出る。",
    "その前に、店の時計を一台ずつ止めていくつもりだ。",
    "C", "-1",
    "針は、四時十分に。",
    "あの子が、静けさで目を覚ますように。",
    "C", "-1",
    "END",
};
// clang-format on
