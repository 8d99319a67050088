/*
 * Builds each of the game's effects from layered tones and filtered noise. A renderer makes a
 * buffer of fixed length, adds its voices at offsets given in seconds, often puts the mix in a
 * room, and hands it to FinishEffect for the clip. The small helpers for strikes, bells and bursts
 * only fill in parameters; nothing sounds until AddTone or AddNoise is called with them. Order
 * matters at the end: the room hears only what is in the mix when it is called, so voices added
 * later would stay dry. Renderers share no state and can be changed one at a time.
 */
#include "presentation/sound/sound_effects.hpp"

#include <array>

#include "presentation/sound/mastering.hpp"
#include "presentation/sound/noise_source.hpp"
#include "presentation/sound/room_reverb.hpp"
#include "presentation/sound/send_effect.hpp"
#include "presentation/sound/voice.hpp"

namespace marblix {
namespace {

// A struck envelope: quick rise, fall to silence over `decay`, short release to finish.
Adsr Strike(float attack, float decay, float release) {
    // With sustain at zero the note dies away by itself, however long the gate is held. Callers
    // pass all three times in seconds.
    return Adsr{.attack = attack, .decay = decay, .sustain = 0.0f, .release = release};
}

// The room is built anew for each call, so no tail leaks from one clip into the next. Its output
// is wet only and is added on top of the dry sound already in the mix, with `wet` as its level.
// The effect runs for the frames of the buffer and no further, so a renderer must leave spare
// length after its last voice or the tail is cut short.
void AddRoom(StereoBuffer& mix, float size, float damping, float wet) {
    const StereoBuffer dry = mix;
    RoomReverb room(size, damping);
    AddSendEffect(mix, dry, room, wet);
}

// Warm saturation for booms: drive into the soft clipper, then back to the original scale.
void Saturate(StereoBuffer& mix, float drive) {
    // Dividing by the same drive takes the boost back out and leaves the clipper's curve. With a
    // drive of 2, a sample of 0.5 enters the clipper as 1.0 and the result is halved. Drive must
    // not be zero.
    for (float& x : mix.Left()) x = SoftClip(x * drive) / drive;
    for (float& x : mix.Right()) x = SoftClip(x * drive) / drive;
}

// A bell-like FM note; brightness fades faster than the note itself.
ToneParams Bell(float hz, float decay, float gain, float pan, float ratio = 3.0f, float index = 1.2f) {
    // All times scale with `decay`, so a longer bell keeps the same shape: a decay of 0.5 gives a
    // gate of 0.3, a release of 0.2 and an FM decay of 0.125. Designated initialisers must follow
    // the order in which the struct declares its fields, and a field left out keeps its default.
    return ToneParams{.wave = Waveform::Sine,
                      .frequency = hz,
                      .gate = decay * 0.6f,
                      .envelope = Strike(0.002f, decay, decay * 0.4f),
                      .gain = gain,
                      .pan = pan,
                      .fmRatio = ratio,
                      .fmIndex = index,
                      .fmDecay = decay * 0.25f,
                      .lowpass = 10000.0f};  // keeps the top sidebands from turning glassy
}

// A short noise hit with a nearly instant attack, used for clicks, cracks and thuds. Gate and
// release are each half of `decay`. Layers take different seeds so that they do not repeat the
// same noise on top of one another.
NoiseParams Burst(FilterMode mode, float cutoff, float q, float decay, float gain, std::uint32_t seed) {
    return NoiseParams{.gate = decay * 0.5f,
                       .envelope = Strike(0.0005f, decay, decay * 0.5f),
                       .gain = gain,
                       .mode = mode,
                       .cutoff = cutoff,
                       .q = q,
                       .seed = seed};
}

}  // namespace

// The pitch drops from 1800 to 1000 Hz within 25 ms, too fast to be heard as a melody, so it reads
// as a tap. The tiny noise burst on top gives the contact its edge. There is no room here, which
// keeps the click dry and short.
PcmClip RenderButtonClick() {
    auto mix = StereoBuffer::ForSeconds(0.08);
    AddTone(mix, 0.0,
            {.frequency = 1800.0f,
             .frequencyEnd = 1000.0f,
             .glideTime = 0.025f,
             .gate = 0.025f,
             .envelope = Strike(0.0008f, 0.03f, 0.02f),
             .gain = 0.6f});
    AddNoise(mix, 0.0, Burst(FilterMode::Bandpass, 4000.0f, 1.0f, 0.008f, 0.25f, 11));
    return FinishEffect(mix, -3.0f);
}

// Two ticks 50 ms apart, each a falling tone with its own noise burst. The second starts at 760 Hz
// against 1100 Hz for the first, so the pair falls as a whole as well as within each tick.
PcmClip RenderCloseClick() {
    auto mix = StereoBuffer::ForSeconds(0.15);
    AddTone(mix, 0.0,
            {.wave = Waveform::Triangle,
             .frequency = 1100.0f,
             .frequencyEnd = 700.0f,
             .glideTime = 0.03f,
             .gate = 0.03f,
             .envelope = Strike(0.001f, 0.035f, 0.02f),
             .gain = 0.5f,
             .lowpass = 5000.0f});
    // This offset and that of the second noise burst below must stay equal, or the tick splits
    // into a tone and a separate click.
    AddTone(mix, 0.05,
            {.wave = Waveform::Triangle,
             .frequency = 760.0f,
             .frequencyEnd = 480.0f,
             .glideTime = 0.04f,
             .gate = 0.04f,
             .envelope = Strike(0.001f, 0.045f, 0.03f),
             .gain = 0.45f,
             .lowpass = 4000.0f});
    AddNoise(mix, 0.0, Burst(FilterMode::Bandpass, 3000.0f, 1.0f, 0.006f, 0.15f, 21));
    AddNoise(mix, 0.05, Burst(FilterMode::Bandpass, 2400.0f, 1.0f, 0.006f, 0.12f, 22));
    return FinishEffect(mix, -3.0f);
}

// Two bells seven semitones apart, a rising fifth, start 70 ms apart on opposite sides. The
// falling tone from 200 to 120 Hz puts a soft thump under the first bell, and the high burst
// sharpens its start.
PcmClip RenderPlayClick() {
    auto mix = StereoBuffer::ForSeconds(0.5);
    AddTone(mix, 0.0, Bell(NoteHz(84), 0.22f, 0.45f, -0.15f, 2.0f, 1.5f));
    AddTone(mix, 0.07, Bell(NoteHz(91), 0.28f, 0.45f, 0.15f, 2.0f, 1.5f));
    AddTone(mix, 0.0,
            {.frequency = 200.0f,
             .frequencyEnd = 120.0f,
             .glideTime = 0.06f,
             .gate = 0.05f,
             .envelope = Strike(0.002f, 0.06f, 0.03f),
             .gain = 0.35f});
    AddNoise(mix, 0.0, Burst(FilterMode::Highpass, 6000.0f, 0.7f, 0.01f, 0.1f, 31));
    AddRoom(mix, 0.75f, 0.4f, 0.25f);
    return FinishEffect(mix);
}

// Two noise bands rise together, one from 600 to 3200 Hz and a narrower one from 1500 to 5000 Hz
// that starts 20 ms later. Both begin on the same side and sweep across by twice their starting
// offset, so the movement is balanced around the centre. The slow attacks keep it a swish rather
// than a hit.
PcmClip RenderPlaySlide() {
    auto mix = StereoBuffer::ForSeconds(0.36);
    AddNoise(mix, 0.0,
             {.gate = 0.14f,
              .envelope = {.attack = 0.09f, .decay = 0.08f, .sustain = 0.4f, .release = 0.16f},
              .gain = 0.7f,
              .pan = -0.4f,
              .panSweep = 0.8f,
              .mode = FilterMode::Bandpass,
              .cutoff = 600.0f,
              .cutoffEnd = 3200.0f,
              .q = 1.4f,
              .width = 0.3f,
              .seed = 41});
    AddNoise(mix, 0.02,
             {.gate = 0.12f,
              .envelope = {.attack = 0.08f, .decay = 0.06f, .sustain = 0.3f, .release = 0.14f},
              .gain = 0.25f,
              .pan = -0.3f,
              .panSweep = 0.6f,
              .mode = FilterMode::Bandpass,
              .cutoff = 1500.0f,
              .cutoffEnd = 5000.0f,
              .q = 2.5f,
              .width = 0.5f,
              .seed = 42});
    return FinishEffect(mix, -2.0f);
}

// Both tones glide up an octave, 392 to 784 Hz and 587 to 1175 Hz. The second sits about a fifth
// above the first and follows 45 ms later, so the rise seems to unfold in two steps.
PcmClip RenderPopup() {
    auto mix = StereoBuffer::ForSeconds(0.4);
    AddTone(mix, 0.0,
            {.frequency = 392.0f,
             .frequencyEnd = 784.0f,
             .glideTime = 0.08f,
             .gate = 0.06f,
             .envelope = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.2f, .release = 0.12f},
             .gain = 0.5f,
             .fmRatio = 2.0f,
             .fmIndex = 0.6f,
             .fmDecay = 0.1f});
    AddTone(mix, 0.045,
            {.frequency = 587.0f,
             .frequencyEnd = 1175.0f,
             .glideTime = 0.07f,
             .gate = 0.05f,
             .envelope = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.15f, .release = 0.12f},
             .gain = 0.3f,
             .pan = 0.2f});
    AddRoom(mix, 0.7f, 0.4f, 0.2f);
    return FinishEffect(mix);
}

// The upward glide from 330 to 700 Hz is what makes this a bubble and not a knock; RenderBallMove
// uses falling glides for the opposite impression. The lowpassed burst softens the start without
// adding hiss.
PcmClip RenderBallAppear() {
    auto mix = StereoBuffer::ForSeconds(0.12);
    AddTone(mix, 0.0,
            {.frequency = 330.0f,
             .frequencyEnd = 700.0f,
             .glideTime = 0.035f,
             .gate = 0.03f,
             .envelope = Strike(0.002f, 0.045f, 0.04f),
             .gain = 0.6f});
    AddNoise(mix, 0.0, Burst(FilterMode::Lowpass, 1800.0f, 0.7f, 0.008f, 0.15f, 61));
    return FinishEffect(mix, -2.0f);
}

// The noise band falls from 1800 to 500 Hz while it crosses the stereo field, and that is the
// whoosh. The knock is made of two tones that start together 5 ms in: a falling sine for the body
// and a quiet, shorter triangle for the surface of the ball.
PcmClip RenderBallMove() {
    auto mix = StereoBuffer::ForSeconds(0.3);
    AddNoise(mix, 0.0,
             {.gate = 0.04f,
              .envelope = Strike(0.01f, 0.12f, 0.12f),
              .gain = 0.45f,
              .pan = -0.2f,
              .panSweep = 0.4f,
              .mode = FilterMode::Bandpass,
              .cutoff = 1800.0f,
              .cutoffEnd = 500.0f,
              .q = 0.9f,
              .width = 0.3f,
              .seed = 71});
    // Keep this start equal to that of the triangle below; the two are meant to be heard as one
    // knock.
    AddTone(mix, 0.005,
            {.frequency = 240.0f,
             .frequencyEnd = 150.0f,
             .glideTime = 0.05f,
             .gate = 0.03f,
             .envelope = Strike(0.002f, 0.07f, 0.05f),
             .gain = 0.55f});
    AddTone(mix, 0.005,
            {.wave = Waveform::Triangle,
             .frequency = 600.0f,
             .frequencyEnd = 450.0f,
             .gate = 0.015f,
             .envelope = Strike(0.001f, 0.02f, 0.02f),
             .gain = 0.15f});
    return FinishEffect(mix, -1.0f);
}

// The first note is 55, the second starts two semitones lower at 53 and sags to 52, which gives
// the refusal its drooping end. Low filter cutoffs keep both notes dull. The sine falling from 140
// to 70 Hz and the lowpassed burst add the thud under the first note.
PcmClip RenderWrongMove() {
    auto mix = StereoBuffer::ForSeconds(0.36);
    AddTone(mix, 0.0,
            {.wave = Waveform::Triangle,
             .frequency = NoteHz(55),
             .gate = 0.07f,
             .envelope = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.5f, .release = 0.05f},
             .gain = 0.5f,
             .lowpass = 700.0f});
    AddTone(mix, 0.12,
            {.wave = Waveform::Triangle,
             .frequency = NoteHz(53),
             .frequencyEnd = NoteHz(52),
             .gate = 0.1f,
             .envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.4f, .release = 0.08f},
             .gain = 0.5f,
             .lowpass = 600.0f});
    AddTone(mix, 0.0,
            {.frequency = 140.0f,
             .frequencyEnd = 70.0f,
             .glideTime = 0.1f,
             .gate = 0.05f,
             .envelope = Strike(0.002f, 0.12f, 0.06f),
             .gain = 0.5f});
    AddNoise(mix, 0.0, Burst(FilterMode::Lowpass, 350.0f, 0.7f, 0.03f, 0.5f, 81));
    return FinishEffect(mix);
}

// Four bells start 55 ms apart, the last at 0.165 s, and the rest of the buffer is for their decay
// and the room.
PcmClip RenderMatchingSound() {
    auto mix = StereoBuffer::ForSeconds(1.15);
    constexpr std::array<float, 4> notes{84, 88, 91, 96};  // C major, rising
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Even notes go to one side and odd notes to the other, so the run flickers across the
        // stereo field.
        const float pan = (i % 2 == 0 ? -0.25f : 0.25f);
        const double at = 0.055 * static_cast<double>(i);
        AddTone(mix, at, Bell(NoteHz(notes[i]), 0.55f, 0.3f, pan, 3.0f, 0.9f));
        // A faint partial two octaves up on the opposite side from its note. The FM index of zero
        // leaves it a plain sine, so it adds sparkle without further sidebands.
        AddTone(mix, at, Bell(NoteHz(notes[i] + 24), 0.12f, 0.05f, -pan, 1.0f, 0.0f));
    }
    AddNoise(mix, 0.0,
             {.gate = 0.2f,
              .envelope = Strike(0.01f, 0.25f, 0.2f),
              .gain = 0.04f,
              .mode = FilterMode::Highpass,
              .cutoff = 7000.0f,
              .width = 1.0f,
              .seed = 91});
    AddRoom(mix, 0.82f, 0.3f, 0.3f);
    return FinishEffect(mix);
}

// Starts are 35 ms apart, close enough for the four notes to blur into one flourish. Each triangle
// carries a quiet bell an octave above at the same time and pan.
PcmClip RenderScore() {
    auto mix = StereoBuffer::ForSeconds(0.45);
    constexpr std::array<float, 4> notes{76, 80, 83, 88};  // E major, rising
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double at = 0.035 * static_cast<double>(i);
        // Steps across the field with the notes: -0.3, -0.1, 0.1, 0.3. A fifth note would land at
        // 0.5, so longer runs need a smaller step.
        const float pan = -0.3f + 0.2f * static_cast<float>(i);
        AddTone(mix, at,
                {.wave = Waveform::Triangle,
                 .frequency = NoteHz(notes[i]),
                 .gate = 0.06f,
                 .envelope = Strike(0.002f, 0.12f, 0.06f),
                 .gain = 0.4f,
                 .pan = pan,
                 .lowpass = 6000.0f});
        AddTone(mix, at, Bell(NoteHz(notes[i] + 12), 0.1f, 0.08f, pan, 2.0f, 0.5f));
    }
    AddRoom(mix, 0.7f, 0.4f, 0.15f);
    return FinishEffect(mix);
}

// A short note 83 gives way after 60 ms to a longer 88, a fourth higher, which does the ringing.
// Both use an FM ratio of 1, so the sidebands fall on multiples of the note and the ring stays in
// tune.
PcmClip RenderCoin() {
    auto mix = StereoBuffer::ForSeconds(0.5);
    AddTone(mix, 0.0,
            {.frequency = NoteHz(83),
             .gate = 0.05f,
             .envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0.5f, .release = 0.02f},
             .gain = 0.4f,
             .fmRatio = 1.0f,
             .fmIndex = 2.2f,
             .fmDecay = 0.05f});
    AddTone(mix, 0.06,
            {.frequency = NoteHz(88),
             .gate = 0.1f,
             .envelope = Strike(0.001f, 0.35f, 0.15f),
             .gain = 0.45f,
             .fmRatio = 1.0f,
             .fmIndex = 2.2f,
             .fmDecay = 0.05f});
    // Starts with the second note. A factor of 2.76 is not a whole multiple, so this partial
    // stands apart from the harmonics and sounds like struck metal; its low gain keeps it from
    // blurring the pitch.
    AddTone(mix, 0.06,
            {.frequency = NoteHz(88) * 2.76f,
             .gate = 0.05f,
             .envelope = Strike(0.001f, 0.15f, 0.08f),
             .gain = 0.06f,
             .pan = 0.3f});
    AddRoom(mix, 0.7f, 0.3f, 0.15f);
    return FinishEffect(mix);
}

// The long fall from 1200 to 380 Hz is the rewind, with a 14 Hz vibrato for the warble and a pan
// that travels from one side to the other.
PcmClip RenderPwUndo() {
    auto mix = StereoBuffer::ForSeconds(0.6);
    AddTone(mix, 0.0,
            {.wave = Waveform::Triangle,
             .frequency = 1200.0f,
             .frequencyEnd = 380.0f,
             .glideTime = 0.45f,
             .gate = 0.4f,
             .envelope = {.attack = 0.02f, .decay = 0.3f, .sustain = 0.5f, .release = 0.15f},
             .gain = 0.45f,
             .pan = 0.3f,
             .panSweep = -0.6f,
             .vibratoRate = 14.0f,
             .vibratoDepth = 0.5f,
             .lowpass = 3500.0f});
    // The noise is shaped like a hit played backwards: it swells for 0.32 s and then stops
    // quickly. Sustain is 1, so the decay step lowers nothing.
    AddNoise(mix, 0.0,
             {.gate = 0.34f,
              .envelope = {.attack = 0.32f, .decay = 0.02f, .sustain = 1.0f, .release = 0.06f},
              .gain = 0.3f,
              .mode = FilterMode::Bandpass,
              .cutoff = 800.0f,
              .cutoffEnd = 2500.0f,
              .q = 1.2f,
              .width = 0.5f,
              .seed = 121});
    // A small note just after the swell peaks marks the point where the rewind arrives.
    AddTone(mix, 0.38,
            {.frequency = NoteHz(72), .gate = 0.03f, .envelope = Strike(0.002f, 0.08f, 0.05f), .gain = 0.35f});
    return FinishEffect(mix);
}

// The crack, the metal partials and the thump all start at zero and merge into one blow. The
// partials at 1150, 2630 and 3970 Hz are not multiples of a common low note, hence the clank, and
// the higher ones decay faster, as in real metal.
PcmClip RenderPwHammer() {
    auto mix = StereoBuffer::ForSeconds(0.45);
    AddNoise(mix, 0.0, Burst(FilterMode::Bandpass, 2600.0f, 0.7f, 0.02f, 0.9f, 131));
    AddTone(mix, 0.0,
            {.frequency = 1150.0f,
             .gate = 0.05f,
             .envelope = Strike(0.0008f, 0.18f, 0.1f),
             .gain = 0.35f,
             .fmRatio = 1.41f,
             .fmIndex = 3.0f,
             .fmDecay = 0.03f});
    AddTone(mix, 0.0,
            {.frequency = 2630.0f, .gate = 0.03f, .envelope = Strike(0.0008f, 0.1f, 0.06f), .gain = 0.2f, .pan = 0.2f});
    AddTone(
        mix, 0.0,
        {.frequency = 3970.0f, .gate = 0.02f, .envelope = Strike(0.0008f, 0.06f, 0.04f), .gain = 0.12f, .pan = -0.2f});
    AddTone(mix, 0.0,
            {.frequency = 160.0f,
             .frequencyEnd = 55.0f,
             .glideTime = 0.08f,
             .gate = 0.04f,
             .envelope = Strike(0.001f, 0.12f, 0.06f),
             .gain = 0.8f});
    AddNoise(mix, 0.0, Burst(FilterMode::Lowpass, 1500.0f, 0.7f, 0.1f, 0.25f, 132));
    // The ball shattering: a few glassy specks after the hit.
    NoiseSource rng(133);
    // The draws set the time first, then the pitch, then the pan. They come from one generator, so
    // adding or reordering a draw changes the specks that follow. A unit draw of 0.5 gives a start
    // of 0.115 s, or a pitch of 4500 Hz.
    for (int i = 0; i < 5; ++i) {
        const double at = 0.03 + 0.17 * rng.NextUnit();
        AddTone(mix, at,
                {.frequency = 3000.0f + 3000.0f * rng.NextUnit(),
                 .gate = 0.01f,
                 .envelope = Strike(0.001f, 0.04f, 0.03f),
                 .gain = 0.08f,
                 .pan = rng.Next() * 0.7f});
    }
    AddRoom(mix, 0.6f, 0.5f, 0.12f);
    return FinishEffect(mix);
}

// The boom has a buffer of its own because Saturate works on a whole buffer; in the main mix it
// would distort the noise layers as well. Both buffers have the same length, and the boom is mixed
// in before the room is applied so that it gets a tail too.
PcmClip RenderPwBomb() {
    auto mix = StereoBuffer::ForSeconds(1.3);
    auto boom = StereoBuffer::ForSeconds(1.3);
    AddTone(boom, 0.0,
            {.frequency = 120.0f,
             .frequencyEnd = 38.0f,
             .glideTime = 0.45f,
             .gate = 0.1f,
             .envelope = Strike(0.002f, 0.9f, 0.3f),
             .gain = 1.0f});
    Saturate(boom, 2.0f);
    mix.Mix(boom, 1.0f);
    // The cutoff closes from 2500 to 180 Hz over the same 0.9 s as the decay, so the blast darkens
    // into rumble as it fades.
    AddNoise(mix, 0.0,
             {.gate = 0.12f,
              .envelope = Strike(0.003f, 0.9f, 0.3f),
              .gain = 0.8f,
              .mode = FilterMode::Lowpass,
              .cutoff = 2500.0f,
              .cutoffEnd = 180.0f,
              .sweepTime = 0.9f,
              .width = 0.6f,
              .seed = 141});
    AddNoise(mix, 0.0, Burst(FilterMode::Bandpass, 1800.0f, 0.6f, 0.05f, 0.6f, 142));
    AddRoom(mix, 0.7f, 0.5f, 0.2f);
    return FinishEffect(mix);
}

// Built like RenderPwBomb but with two blasts, the second 90 ms after the first, lower and
// quieter. Both tones go into `boom` before it is saturated, so the clipper acts on their sum and
// the overlap is driven harder than either alone.
PcmClip RenderPwTNT() {
    auto mix = StereoBuffer::ForSeconds(1.5);
    auto boom = StereoBuffer::ForSeconds(1.5);
    AddTone(boom, 0.0,
            {.frequency = 100.0f,
             .frequencyEnd = 32.0f,
             .glideTime = 0.6f,
             .gate = 0.1f,
             .envelope = Strike(0.002f, 1.1f, 0.3f),
             .gain = 1.0f});
    AddTone(boom, 0.09,
            {.frequency = 80.0f,
             .frequencyEnd = 30.0f,
             .glideTime = 0.5f,
             .gate = 0.1f,
             .envelope = Strike(0.002f, 0.9f, 0.3f),
             .gain = 0.7f});
    Saturate(boom, 2.5f);
    mix.Mix(boom, 1.0f);
    AddNoise(mix, 0.0, Burst(FilterMode::Highpass, 3000.0f, 0.7f, 0.06f, 0.7f, 151));
    AddNoise(mix, 0.0, Burst(FilterMode::Bandpass, 1200.0f, 0.6f, 0.08f, 0.6f, 152));
    AddNoise(mix, 0.0,
             {.gate = 0.15f,
              .envelope = Strike(0.004f, 1.2f, 0.25f),
              .gain = 0.9f,
              .mode = FilterMode::Lowpass,
              .cutoff = 3000.0f,
              .cutoffEnd = 120.0f,
              .sweepTime = 1.2f,
              .width = 0.8f,
              .seed = 153});
    // Starts at 0.09 s to give the second boom its own noise; move the two together.
    AddNoise(mix, 0.09,
             {.gate = 0.1f,
              .envelope = Strike(0.004f, 0.8f, 0.2f),
              .gain = 0.5f,
              .mode = FilterMode::Lowpass,
              .cutoff = 2000.0f,
              .cutoffEnd = 150.0f,
              .sweepTime = 0.8f,
              .width = 0.8f,
              .seed = 154});
    // Debris crackling as the blast dies away.
    NoiseSource rng(155);
    for (int i = 0; i < 30; ++i) {
        // One draw sets both time and loudness, so later crackles are quieter: 0 gives 0.05 s at
        // gain 0.35, 0.5 gives 0.525 s at 0.175. Two separate draws would break that link.
        const float u = rng.NextUnit();
        const double at = 0.05 + 0.95 * u;
        AddNoise(mix, at,
                 {.gate = 0.003f,
                  .envelope = Strike(0.0005f, 0.01f, 0.01f),
                  .gain = 0.35f * (1.0f - u),
                  .pan = rng.Next() * 0.8f,
                  .mode = FilterMode::Bandpass,
                  .cutoff = 2500.0f + 2500.0f * rng.NextUnit(),
                  .q = 2.0f,
                  .seed = 1000u + static_cast<std::uint32_t>(i)});
    }
    AddRoom(mix, 0.75f, 0.5f, 0.25f);
    return FinishEffect(mix);
}

// Six bells climb 55 ms apart over a soft pad of two triangles, 67 and 74, a root and its fifth
// below the run. The pad's slow attack keeps it behind the bells, and the highpassed noise opens
// from 6000 to 9000 Hz as a shimmer.
PcmClip RenderBonus() {
    auto mix = StereoBuffer::ForSeconds(1.0);
    constexpr std::array<float, 6> notes{79, 83, 86, 91, 95, 98};  // G major, two octaves up
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Spreads the notes evenly from -0.6 to 0.6: with six notes the second sits at -0.36. The
        // divisor needs at least two notes.
        const float pan = -0.6f + 1.2f * static_cast<float>(i) / static_cast<float>(notes.size() - 1);
        AddTone(mix, 0.055 * static_cast<double>(i), Bell(NoteHz(notes[i]), 0.45f, 0.3f, pan, 2.0f, 0.8f));
    }
    AddTone(mix, 0.0,
            {.wave = Waveform::Triangle,
             .frequency = NoteHz(67),
             .gate = 0.35f,
             .envelope = {.attack = 0.1f, .decay = 0.2f, .sustain = 0.6f, .release = 0.3f},
             .gain = 0.15f,
             .lowpass = 2000.0f});
    AddTone(mix, 0.0,
            {.wave = Waveform::Triangle,
             .frequency = NoteHz(74),
             .gate = 0.35f,
             .envelope = {.attack = 0.1f, .decay = 0.2f, .sustain = 0.6f, .release = 0.3f},
             .gain = 0.12f,
             .lowpass = 2000.0f});
    AddNoise(mix, 0.0,
             {.gate = 0.4f,
              .envelope = {.attack = 0.1f, .decay = 0.3f, .sustain = 0.0f, .release = 0.2f},
              .gain = 0.05f,
              .mode = FilterMode::Highpass,
              .cutoff = 6000.0f,
              .cutoffEnd = 9000.0f,
              .width = 1.0f,
              .seed = 161});
    AddRoom(mix, 0.82f, 0.3f, 0.35f);
    return FinishEffect(mix);
}

// In order: a noise tick with a short bell, the chord at 0.08 s, and a bell at 0.16 s one octave
// above the chord's lowest note. The three chord notes start together and are spread over pans
// -0.4, 0 and 0.4.
PcmClip RenderPurchased() {
    auto mix = StereoBuffer::ForSeconds(0.9);
    AddNoise(mix, 0.0, Burst(FilterMode::Highpass, 5000.0f, 0.7f, 0.01f, 0.2f, 171));
    AddTone(mix, 0.0, Bell(NoteHz(88), 0.12f, 0.3f, 0.0f, 1.0f, 1.5f));
    constexpr std::array<float, 3> chord{84, 88, 91};  // C major
    for (std::size_t i = 0; i < chord.size(); ++i) {
        const float pan = -0.4f + 0.4f * static_cast<float>(i);
        AddTone(mix, 0.08,
                {.wave = Waveform::Triangle,
                 .frequency = NoteHz(chord[i]),
                 .gate = 0.3f,
                 .envelope = Strike(0.003f, 0.5f, 0.2f),
                 .gain = 0.25f,
                 .pan = pan,
                 .lowpass = 6000.0f});
    }
    AddTone(mix, 0.16, Bell(NoteHz(96), 0.4f, 0.2f, 0.2f, 3.0f, 1.0f));
    // Coins settling in the till.
    NoiseSource rng(172);
    // Five quiet bells scattered from 0.1 s on, over the chord's decay. A unit draw of 0.5 puts
    // one at 0.25 s, or tunes it to 3000 Hz.
    for (int i = 0; i < 5; ++i) {
        const double at = 0.1 + 0.3 * rng.NextUnit();
        AddTone(mix, at, Bell(2400.0f + 1200.0f * rng.NextUnit(), 0.08f, 0.06f, rng.Next() * 0.6f, 1.0f, 1.0f));
    }
    AddRoom(mix, 0.78f, 0.35f, 0.25f);
    return FinishEffect(mix);
}

}  // namespace marblix
