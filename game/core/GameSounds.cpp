// The recipe of each game sound, and the music: a chiptune loop of melody, bass and a soft beat.
#include "game/core/GameSounds.h"

#include "engine/Resources.h"
#include "engine/audio/Synth.h"
#include "game/core/AudioManager.h"

#include <iterator>
#include <string>

namespace game {
namespace {

using engine::Synth;
using Wave = Synth::Wave;
using Envelope = Synth::Envelope;

// Percussive: no sustain, the decay carries the note.
constexpr Envelope Pluck(float decay) { return {0.002f, decay, 0.0f, 0.01f}; }
// Held: quick attack, gentle fall to a sustain, soft release.
constexpr Envelope Held(float release) { return {0.01f, 0.1f, 0.7f, release}; }

// Start and end pitch are the same value, so the note holds still. The values that come after the
// low-pass stay at their defaults; a voice that needs them calls Add itself.
void Tone(Synth& synth, Wave wave, float start, float length, float hz, float volume, Envelope envelope,
          float lowPassHz = 0.0f) {
  synth.Add({wave, start, length, hz, hz, volume, envelope, lowPassHz});
}

void Sweep(Synth& synth, Wave wave, float start, float length, float fromHz, float toHz, float volume,
           Envelope envelope, float lowPassHz = 0.0f) {
  synth.Add({wave, start, length, fromHz, toHz, volume, envelope, lowPassHz});
}

// ---- the music ----

constexpr float kEighth = 0.1875f;  // 160 beats a minute
constexpr int kBars = 8;
constexpr int kRest = -1;
// 8 bars of 8 eighths at 0.1875 s give 12 s. Melody, Bass and Beat all count off this same grid,
// so a change to kBars or kEighth moves them and the clip's length together; the two note tables
// must then get as many rows.
constexpr float kMusicSeconds = kBars * 8 * kEighth;

// Eighth notes as MIDI numbers, a bar a row, over C, Am, F, G twice.
constexpr int kMelody[kBars][8] = {
    {76, kRest, 79, 76, 72, 74, 76, kRest}, {72, kRest, 76, 72, 69, 71, 72, kRest},
    {69, 72, 77, 76, 74, 72, 69, kRest},    {71, 74, 79, 77, 76, 74, 71, 74},
    {76, kRest, 79, 81, 79, 76, 72, 76},    {81, kRest, 79, 76, 72, 76, 79, kRest},
    {77, 76, 74, 72, 69, 72, 74, 77},       {79, kRest, 74, 71, 67, 71, 74, kRest},
};
// One root a bar, matching the chords of kMelody: 48 is C, 45 A, 41 F, 43 G. Bass plays them an
// octave lower than written.
constexpr int kBassRoots[kBars] = {48, 45, 41, 43, 48, 45, 41, 43};

void Melody(Synth& synth) {
  for (int bar = 0; bar < kBars; ++bar) {
    for (int step = 0; step < 8; ++step) {
      const int note = kMelody[bar][step];
      // The rest marker lies below the MIDI range and must be skipped before Synth::Midi sees it;
      // the step still takes up its eighth, since the start time comes from the indices.
      if (note == kRest) continue;
      // Bar 2, step 3 is eighth number 19, so it starts at 3.5625 s.
      const float at = static_cast<float>(bar * 8 + step) * kEighth;
      Tone(synth, Wave::Square, at, kEighth * 0.95f, Synth::Midi(note), 0.22f, {0.005f, 0.06f, 0.5f, 0.04f}, 2600.0f);
      // The same note an octave up, much quieter and with no sustain, so it brightens the attack
      // and fades while the square still holds.
      Tone(synth, Wave::Sine, at, kEighth * 0.95f, Synth::Midi(note + 12), 0.06f, Pluck(0.12f));
    }
  }
}

// Root on the beat, octave above on the off-beat.
void Bass(Synth& synth) {
  for (int bar = 0; bar < kBars; ++bar) {
    for (int step = 0; step < 8; ++step) {
      // For the first bar this is 48 on even steps and 60 on odd ones; the 12 taken off below
      // makes them 36 and 48.
      const int note = kBassRoots[bar] + (step % 2 == 0 ? 0 : 12);
      const float at = static_cast<float>(bar * 8 + step) * kEighth;
      Tone(synth, Wave::Triangle, at, kEighth * 0.9f, Synth::Midi(note - 12), 0.32f, {0.004f, 0.08f, 0.6f, 0.03f});
    }
  }
}

// Kick on beats one and three, a brushed snare on two and four, a faint hat on every off-beat.
void Beat(Synth& synth) {
  for (int beat = 0; beat < kBars * 4; ++beat) {
    const float at = static_cast<float>(beat) * 2.0f * kEighth;
    // A bar has four beats, an even number, so the parity of the running count means the same in
    // every bar: even is beat one or three, odd is two or four.
    if (beat % 2 == 0) {
      Sweep(synth, Wave::Sine, at, 0.16f, 140.0f, 45.0f, 0.45f, Pluck(0.14f));
    } else {
      Tone(synth, Wave::Noise, at, 0.12f, 22050.0f, 0.1f, Pluck(0.1f), 3500.0f);
      Sweep(synth, Wave::Triangle, at, 0.08f, 220.0f, 160.0f, 0.12f, Pluck(0.07f));
    }
    // Outside the branch, so each beat gets its hat one eighth later. The last one starts at
    // 11.8125 s and is over by 11.8525 s, inside the 12 s loop.
    Tone(synth, Wave::Noise, at + kEighth, 0.04f, 22050.0f, 0.035f, Pluck(0.03f));
  }
}

void Music(Synth& synth) {
  Melody(synth);
  Bass(synth);
  Beat(synth);
}

// ---- interface sounds ----

void Click(Synth& synth) {
  Sweep(synth, Wave::Sine, 0.0f, 0.05f, 1800.0f, 900.0f, 1.0f, Pluck(0.03f));
  Tone(synth, Wave::Noise, 0.0f, 0.015f, 22050.0f, 0.2f, Pluck(0.01f), 4000.0f);
}

void RisingChime(Synth& synth) {
  constexpr int kNotes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const float at = static_cast<float>(i) * 0.07f;
    // Later notes are shorter by their own delay, so all four end together at the recipe's 0.6 s:
    // the last starts at 0.21 s and lasts 0.39 s.
    Tone(synth, Wave::Triangle, at, 0.6f - at, Synth::Midi(kNotes[i] + 12), 0.5f, Pluck(0.3f));
    Tone(synth, Wave::Sine, at, 0.6f - at, Synth::Midi(kNotes[i] + 24), 0.15f, Pluck(0.2f));
  }
}

void Whirr(Synth& synth) {
  // Added directly because Sweep stops at the low-pass and this voice sets two more values after
  // it.
  synth.Add({Wave::Saw, 0.0f, 0.5f, 120.0f, 520.0f, 0.6f, Held(0.15f), 1200.0f, 18.0f, 0.04f});
  Sweep(synth, Wave::Noise, 0.0f, 0.5f, 3000.0f, 9000.0f, 0.15f, Held(0.15f), 2500.0f);
}

// Rising major arpeggio, each note a bright plucked square.
void Arpeggio(Synth& synth, const int (&notes)[4], float step, float tail) {
  for (int i = 0; i < 4; ++i) {
    const float at = static_cast<float>(i) * step;
    // The first three notes run half a step into the next one, and the last rings for `tail`.
    // Pickup's last note starts at 0.165 s and ends at 0.345 s, within its recipe's 0.4 s.
    const float length = i == 3 ? tail : step * 1.5f;
    Tone(synth, Wave::Square, at, length, Synth::Midi(notes[i]), 0.4f, Pluck(length * 0.8f), 4000.0f);
  }
}

void Pickup(Synth& synth) { Arpeggio(synth, {84, 88, 91, 96}, 0.055f, 0.18f); }

void Coin(Synth& synth) {
  Tone(synth, Wave::Square, 0.0f, 0.07f, Synth::Midi(83), 0.4f, {0.002f, 0.02f, 0.8f, 0.01f}, 5000.0f);
  Tone(synth, Wave::Square, 0.07f, 0.3f, Synth::Midi(88), 0.4f, Pluck(0.25f), 5000.0f);
}

void CashRegister(Synth& synth) {
  // Three parts in a chain, each starting 0.01 s before the previous one ends: 0 to 0.03, 0.02 to
  // 0.10, 0.09 to 0.34 s, which is the recipe's length.
  Tone(synth, Wave::Noise, 0.0f, 0.03f, 22050.0f, 0.25f, Pluck(0.02f), 6000.0f);
  Tone(synth, Wave::Square, 0.02f, 0.08f, Synth::Midi(91), 0.35f, Pluck(0.06f), 4500.0f);
  Tone(synth, Wave::Sine, 0.09f, 0.25f, Synth::Midi(96), 0.6f, Pluck(0.2f));
}

// A bell: a sine with a quieter, faster-fading partial an octave and a fifth up.
void Ding(Synth& synth, int note) {
  Tone(synth, Wave::Sine, 0.0f, 0.5f, Synth::Midi(note), 0.7f, Pluck(0.4f));
  Tone(synth, Wave::Triangle, 0.0f, 0.3f, Synth::Midi(note + 19), 0.15f, Pluck(0.2f));
}

void Alarm(Synth& synth) {
  for (int i = 0; i < 4; ++i) {
    const float hz = i % 2 == 0 ? 880.0f : 660.0f;
    Tone(synth, Wave::Square, static_cast<float>(i) * 0.2f, 0.19f, hz, 0.35f, Held(0.03f), 2200.0f);
  }
}

void Falling(Synth& synth) {
  // Both voices fall to a sixth of their starting pitch over the same time, so the triangle stays
  // an octave below the square all the way down.
  synth.Add({Wave::Square, 0.0f, 0.9f, 660.0f, 110.0f, 0.45f, Held(0.2f), 1800.0f, 7.0f, 0.03f});
  synth.Add({Wave::Triangle, 0.0f, 0.9f, 330.0f, 55.0f, 0.35f, Held(0.2f)});
}

// ---- weapon sounds ----

void Zap(Synth& synth, float at) { Sweep(synth, Wave::Square, at, 0.1f, 1400.0f, 300.0f, 0.5f, Pluck(0.08f), 3500.0f); }

void SingleZap(Synth& synth) { Zap(synth, 0.0f); }

void DoubleZap(Synth& synth) {
  Zap(synth, 0.0f);
  // The second zap starts 0.01 s before the first ends and finishes at 0.19 s, just inside the
  // recipe's 0.2 s.
  Zap(synth, 0.09f);
}

void NoiseBurst(Synth& synth) {
  Sweep(synth, Wave::Noise, 0.0f, 0.35f, 12000.0f, 1500.0f, 0.7f, Pluck(0.25f), 2200.0f);
  Sweep(synth, Wave::Sine, 0.0f, 0.25f, 120.0f, 40.0f, 0.6f, Pluck(0.2f));
}

void Thump(Synth& synth) {
  Sweep(synth, Wave::Sine, 0.0f, 0.3f, 160.0f, 45.0f, 0.9f, Pluck(0.25f));
  Tone(synth, Wave::Noise, 0.0f, 0.12f, 8000.0f, 0.3f, Pluck(0.1f), 600.0f);
}

void Swirl(Synth& synth) {
  // Both voices triple their pitch. The second enters 0.05 s late and is shorter by as much, so
  // they stop together at 0.7 s. The 0.0f low-pass is spelled out only to reach the two values
  // behind it.
  synth.Add({Wave::Triangle, 0.0f, 0.7f, 300.0f, 900.0f, 0.5f, Held(0.25f), 0.0f, 9.0f, 0.12f});
  synth.Add({Wave::Sine, 0.05f, 0.65f, 450.0f, 1350.0f, 0.3f, Held(0.25f), 0.0f, 6.0f, 0.15f});
}

void Beam(Synth& synth) {
  synth.Add({Wave::Saw, 0.0f, 0.6f, 880.0f, 840.0f, 0.35f, Held(0.15f), 2500.0f, 30.0f, 0.02f});
  synth.Add({Wave::Sine, 0.0f, 0.6f, 440.0f, 420.0f, 0.4f, Held(0.15f), 0.0f, 30.0f, 0.02f});
}

// A big explosion: low-rate noise for the body, a falling sine for the punch. `tone` shifts both.
void Boom(Synth& synth, float tone, float seconds) {
  // The release grows with the length, while attack and decay stay fixed. LightningBoom, with 1.2
  // for both arguments, gets noise falling from 3600 to 360 and a release of 0.72 s.
  Sweep(synth, Wave::Noise, 0.0f, seconds, 3000.0f * tone, 300.0f * tone, 0.8f, {0.005f, 0.2f, 0.4f, seconds * 0.6f},
        1500.0f * tone);
  // Only the starting pitch follows `tone`; the fall ends at 30 Hz for every caller.
  Sweep(synth, Wave::Sine, 0.0f, seconds * 0.6f, 110.0f * tone, 30.0f, 0.8f, Pluck(seconds * 0.5f));
}

void Booming(Synth& synth) { Boom(synth, 1.0f, 1.0f); }

// A rising sparkle that breaks into the boom.
void CharmBoom(Synth& synth) {
  Sweep(synth, Wave::Triangle, 0.0f, 0.25f, 600.0f, 2400.0f, 0.3f, Held(0.05f));
  // The boom waits for the 0.25 s sparkle to finish and lasts 1 s, which makes the recipe's 1.25
  // s.
  synth.Add({Wave::Sine, 0.25f, 1.0f, 90.0f, 30.0f, 0.8f, Pluck(0.6f)});
  Sweep(synth, Wave::Noise, 0.25f, 1.0f, 4000.0f, 400.0f, 0.7f, {0.005f, 0.2f, 0.4f, 0.6f}, 1800.0f);
}

// Crackles of bright noise over the boom.
void LightningBoom(Synth& synth) {
  Boom(synth, 1.2f, 1.2f);
  for (int i = 0; i < 5; ++i) {
    Tone(synth, Wave::Noise, static_cast<float>(i) * 0.11f, 0.05f, 22050.0f, 0.35f, Pluck(0.04f), 6000.0f);
  }
}

// ---- boss sounds; `tone` tells the bosses apart ----

void Growl(Synth& synth, float tone) {
  // Pitch scales with `tone` but the low-pass does not: the saw starts at 90, 72 and 58.5 Hz for
  // the tones 1, 0.8 and 0.65 used below.
  synth.Add({Wave::Saw, 0.0f, 0.8f, 90.0f * tone, 70.0f * tone, 0.6f, Held(0.3f), 700.0f, 6.0f, 0.08f});
  synth.Add({Wave::Noise, 0.0f, 0.8f, 250.0f * tone, 180.0f * tone, 0.35f, Held(0.3f), 900.0f});
}

void Blast(Synth& synth, float tone) {
  Sweep(synth, Wave::Saw, 0.0f, 0.5f, 320.0f * tone, 60.0f * tone, 0.45f, Pluck(0.4f), 1500.0f);
  Boom(synth, tone, 0.9f);
}

void Fires(Synth& synth) {
  Sweep(synth, Wave::Noise, 0.0f, 0.9f, 1500.0f, 6000.0f, 0.4f, Held(0.4f), 2500.0f);
  for (int i = 0; i < 6; ++i) {
    Tone(synth, Wave::Noise, 0.08f + static_cast<float>(i) * 0.13f, 0.04f, 22050.0f, 0.3f, Pluck(0.03f), 5000.0f);
  }
}

void DeathRumble(Synth& synth, float tone) {
  // `tone` moves only where each sweep starts, so every boss sinks to the same depth: at 0.7 the
  // noise falls from 280 instead of 400, and still ends at 80.
  Sweep(synth, Wave::Noise, 0.0f, 1.8f, 400.0f * tone, 80.0f, 0.7f, {0.01f, 0.4f, 0.5f, 1.0f}, 450.0f);
  Sweep(synth, Wave::Sine, 0.0f, 1.8f, 70.0f * tone, 25.0f, 0.7f, {0.01f, 0.3f, 0.5f, 1.0f});
  Sweep(synth, Wave::Saw, 0.0f, 1.2f, 140.0f * tone, 40.0f, 0.25f, Pluck(1.0f), 600.0f);
}

// `compose` receives only the synth, not the length, so `seconds` must be kept by hand at or above
// the end of the latest part it adds. Being a plain function pointer, it takes lambdas only
// without captures, which is why each boss's tone is written inside its lambda.
struct Recipe {
  float seconds;
  void (*compose)(Synth&);
};

// In the order of GameSounds::kNames.
constexpr Recipe kRecipes[] = {
    {kMusicSeconds, Music},
    {0.06f, Click},
    {0.6f, RisingChime},
    {0.5f, Whirr},
    {0.4f, Pickup},
    {0.12f, SingleZap},
    {0.35f, NoiseBurst},
    {0.2f, DoubleZap},
    {0.3f, Thump},
    {0.7f, Swirl},
    {0.6f, Beam},
    {1.0f, Booming},
    {1.25f, CharmBoom},
    {1.2f, LightningBoom},
    {0.8f, [](Synth& s) { Growl(s, 1.0f); }},
    {0.9f, [](Synth& s) { Blast(s, 1.0f); }},
    {1.8f, [](Synth& s) { DeathRumble(s, 1.0f); }},
    {0.8f, [](Synth& s) { Growl(s, 0.8f); }},
    {0.9f, Fires},
    {1.8f, [](Synth& s) { DeathRumble(s, 0.85f); }},
    {0.8f, [](Synth& s) { Growl(s, 0.65f); }},
    {0.9f, [](Synth& s) { Blast(s, 0.75f); }},
    {1.8f, [](Synth& s) { DeathRumble(s, 0.7f); }},
    {0.37f, Coin},
    {0.9f, Falling},
    {0.8f, Alarm},
    {0.34f, CashRegister},
    {0.5f, [](Synth& s) { Ding(s, 84); }},
    {0.5f, [](Synth& s) { Ding(s, 88); }},
};
// Catches a missing or extra row, not two swapped ones: those would compile and play under each
// other's names.
static_assert(std::size(kRecipes) == GameSounds::kNames.size());

}  // namespace

// A clip's samples are composed the first time a sound device asks for them.
void GameSounds::RegisterAll() {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    const Recipe recipe = kRecipes[i];
    const std::string name(kNames[i]);
    engine::AudioClip clip;
    // Set from the recipe alone, so the length is known before any sample exists.
    clip.length = Synth::ClipLength(recipe.seconds);
    clip.sampleRate = Synth::kSampleRate;
    // The lambda runs after this loop has moved on, so it captures the recipe and the name by
    // value.
    clip.samples = std::make_shared<const engine::ClipSamples>([recipe, name] {
      Synth synth(recipe.seconds);
      recipe.compose(synth);
      return synth.Mix(name).Samples();
    });
    engine::Resources::RegisterClip(std::string(AudioManager::_audioPath) + name, std::move(clip));
  }
}

}  // namespace game
