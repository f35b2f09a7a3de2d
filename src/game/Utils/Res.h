/*
 * Holds fixed wording as compile-time constants, with nested namespaces for the tips, the daily
 * bonus and the tutorials. Each Text points to a string literal, which lives as long as the
 * program, so the pointer may be kept without a copy. Being inline, each name is one object for
 * the whole program, however many sources include the header. Numbers, colours and line breaks
 * inside the texts are plain characters that follow no setting.
 */
#pragma once

/// The English display texts.
namespace Zembra::Korvan::inline Utils::Res::Str {

using Text = const char*;

// The space at the end parts the label from a value put after it; the same holds for TIME_LEFT.
inline constexpr Text YOUR_RANK = "Your Rank: ";
inline constexpr Text JUDGER_1 = "Judge 1";
inline constexpr Text JUDGER_2 = "Judge 2";
inline constexpr Text JUDGER_3 = "Judge 3";
inline constexpr Text TIME_LEFT = "Time Left: ";
inline constexpr Text EQUIP = "Equip";

/// Shown on the loading screen.
namespace Tips {
// Each tip is a name of its own, not an element of an array, so code that picks among them has to
// name a new one before it can appear.
inline constexpr Text TIPS_1 = "Play the game every day to earn free coins!";
inline constexpr Text TIPS_2 = "Complete achievements to earn free coins!";
inline constexpr Text TIPS_3 = "Claim achievement rewards in main menu!";
inline constexpr Text TIPS_4 = "Powerful boosters are on sale in the shop!";
inline constexpr Text TIPS_5 = "Strengthen your fighter in the gym!";
inline constexpr Text TIPS_6 = "Unlock more fighters by beating them in the career!";
inline constexpr Text TIPS_7 = "Customize your fighter in the profile!";
} // namespace Tips

namespace DailyBonus {
// The seven days here and the amount below are words only: a change to the bonus rules does not
// reach them, so they have to be edited along with it.
inline constexpr Text Glove = "Get Pro Gloves for free by playing the game for 7 consecutive days!";
inline constexpr Text Coins = "Get 2000+ coins for free by playing the game for 7 consecutive days!";
} // namespace DailyBonus

namespace Tutorials {
inline constexpr Text CONTINUE = "Touch to continue";
inline constexpr Text WELCOME = "Welcome to the world of Korvan!\nThis tutorial will help you get started!";
inline constexpr Text LEFT_JAB = "Tap left screen to do left jab.";
// The count is written out, not formatted in: no suffix is 0 of 2, suffix 1 is 1 of 2 and suffix 2
// is 2 of 2. Another number of tries needs new texts here, for both hooks and for the right
// uppercut.
inline constexpr Text RIGHT_JAB = "Tap screen to do jab. Try it twice. (0/2)";
inline constexpr Text RIGHT_JAB1 = "Tap screen to do jab. Try it twice. (1/2)";
inline constexpr Text RIGHT_JAB2 = "Tap screen to do jab. Try it twice. (2/2)";
inline constexpr Text LEFT_HOOK = "Slide right to do left hook. Try it\ntwice. (0/2)";
inline constexpr Text LEFT_HOOK1 = "Slide right to do left hook. Try it\ntwice. (1/2)";
inline constexpr Text LEFT_HOOK2 = "Slide right to do left hook. Try it\ntwice. (2/2)";
inline constexpr Text RIGHT_HOOK = "Slide left to do right hook. Try it\ntwice. (0/2)";
inline constexpr Text RIGHT_HOOK1 = "Slide left to do right hook. Try it\ntwice. (1/2)";
inline constexpr Text RIGHT_HOOK2 = "Slide left to do right hook. Try it\ntwice. (2/2)";
inline constexpr Text LEFT_UPPERCUT = "Slide up on the left screen to do left uppercut.";
inline constexpr Text RIGHT_UPPERCUT = "Slide up to do uppercut. Try it twice.\n(0/2)";
inline constexpr Text RIGHT_UPPERCUT1 = "Slide up to do uppercut. Try it twice.\n(1/2)";
inline constexpr Text RIGHT_UPPERCUT2 = "Slide up to do uppercut. Try it twice.\n(2/2)";
inline constexpr Text BLOCK = "Tap and hold left and right screen simultaneously to block.";
inline constexpr Text DODGE_LEFT = "Tap and hold the block button to\nblock.";
inline constexpr Text DODGE_RIGHT = "Tap the dodge button to dodge.";
inline constexpr Text KNOCK_DOWN = "Tap rapidly to get up when knocked\ndown!";
inline constexpr Text CLINCH = "Tap clinch button to clinch.";
inline constexpr Text CLINCHING = "Tap rapidly to win the mini game.";
// This text and the next tell the bars apart by colour, so they hold only while the bars are drawn
// red and blue.
inline constexpr Text HP_ST = "Red bar is your health. You will be knocked down when the bar is empty.";
inline constexpr Text STA_ST = "Blue bar is your stamina. Stop punching when the bar is low.";
inline constexpr Text RAGE = "Your rage gauge will be replenished when you are hit.";
inline constexpr Text FINAL_WORDS = "Keep punching to defeat your opponent.";
inline constexpr Text TAP = "Tap";
inline constexpr Text SLIDE = "Slide";
inline constexpr Text HOLD = "Hold";
inline constexpr Text CUSTOMIZE =
    "You can customize your fighter here, from\nthe appearance, clothing to tattoos and belts.";
inline constexpr Text TRYITON = "Tap an item to try it on.";
inline constexpr Text TAPGREEN = "Tap the green button to purchase it.";
inline constexpr Text OTHERITEMS = "You can also try other items. Tap\nNEXT when you are done.";
inline constexpr Text GYMFIRST = "Welcome to the Gym! You can\nheavily improve your power here!";
// The 3 chances and the 6 hours must be kept equal to the rule that grants them.
inline constexpr Text DAILYTRAIN =
    "You have 3 free chances to\nimprove your attributes every 6\nhours by daily training.";
inline constexpr Text IMPROVEYOU =
    "A more straightforward way to\nimprove your attributes is\nadvanced training by coins or\nbucks.";
inline constexpr Text RAGEPUNCH = "Rage punch skills are activated\nwhen you execute a rage punch.";
inline constexpr Text PASSIVESKILS = "Passive skills add bonus effects\nto your boxer. Select them wisely!";
inline constexpr Text NEEDVIP = "If you need a Gym VIP card,\nyou may check it in the shop.";
inline constexpr Text GYMEND = "No more explanation to give,\njust start your training now!";
// Neighbouring literals are joined with nothing between them, so the space that ends the first one
// has to stay; without it two words would run together. The first line break sets the title off
// from the explanation.
inline constexpr Text GYMSANDBAG = "Heavy Bag Training\nPerform specific punch actions when\npunch symbols reach the "
                                   "circles.\nHeavy bag training improves your\nattack and stamina.";
inline constexpr Text GYMREFLEXBAG = "Reflex Bag Training\nPerform jab punches when punch\nsymbols reach the "
                                     "circles. Reflex\nbag training improves your speed.";
inline constexpr Text DEEPSQUAT = "Deep Squat Training\nTap the screen rapidly to do deep\nsquats. Deep squats "
                                  "training\nimproves your defence and health.";
} // namespace Tutorials

} // namespace Zembra::Korvan::inline Utils::Res::Str
