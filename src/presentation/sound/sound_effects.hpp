#pragma once
// The game's sound effects, one renderer per audio source, synthesised on demand.
// Every clip is stereo 16-bit 44.1 kHz, starts and ends in silence and peaks near -3 dBFS.
#include "presentation/sound/pcm_clip.hpp"

namespace marblix {

PcmClip RenderButtonClick();    // a soft tick: HUD, settings and dialog buttons
PcmClip RenderMatchingSound();  // bright rising chime: balls vanishing in a line
PcmClip RenderPlayClick();      // two-note confirm: a mode button on Home
PcmClip RenderPlaySlide();      // airy swish: the carousel turning, ranking tabs
PcmClip RenderCloseClick();     // a falling double tick: close and cancel
PcmClip RenderBallAppear();     // a small bubble pop: a ball appearing or growing
PcmClip RenderBallMove();       // a short whoosh settling into a soft knock: a ball arriving
PcmClip RenderPurchased();      // bright chord with coin sparkle: a shop purchase
PcmClip RenderScore();          // quick rising arpeggio: points being added
PcmClip RenderPopup();          // rising bubble: a dialog or popup opening
PcmClip RenderPwBomb();         // a boom with rumble
PcmClip RenderPwUndo();         // a warbling rewind sweep
PcmClip RenderPwHammer();       // a crack and metal knock with a glassy tinkle
PcmClip RenderPwTNT();          // a double blast with long rumble and crackle
PcmClip RenderCoin();           // the classic two-note coin ring
PcmClip RenderBonus();          // a magic sparkle run: the free bomb
PcmClip RenderWrongMove();      // a dull low "uh-uh" thud

}  // namespace marblix
