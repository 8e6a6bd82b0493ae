/*
 * Checks which clips are heard and how loudly, using an audio output that records voices instead
 * of playing them. A test acts on SoundClick, BackgroundSound or an AudioSource, and Listen then
 * runs two frames and gathers the voices into a map from clip to volume. In that map a muted clip
 * is present at 0, while one that was cut off is missing. The last test reads the generated sound
 * files themselves.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "desktop/Installation.h"
#include "desktop/storage/Disk.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "game/foundation/sound/BackgroundSound.h"
#include "game/foundation/sound/SoundClick.h"
#include "scenes/Sound.h"
#include "support/TestGame.h"

namespace tovalin {
namespace {

using enum AudioClipType;
using enum AudioSourceType;
using Heard = std::map<std::string, float>;

// The clips that have not been cut off, with their volumes.
Heard Listen(TestGame& game) {
  game.Wait(2.0 / SimulatedClock::kFramesPerSecond);
  Heard heard;
  for (const SilentAudio::Voice& voice : game.audio().voices) {
    // Voices of the same clip add up, so a clip playing twice shows as a higher volume.
    if (!voice.stopped) heard[std::filesystem::path(voice.clip).stem()] += voice.volume;
  }
  return heard;
}

TEST(SoundClickTest, ASoundCutsOffOnlyTheOneOnItsOwnSource) {
  TestGame game(BuildSound);
  auto& sound = game.Get<SoundClick>();
  // Every clip goes to the same source, so each cuts off the one before it, and the coin played
  // afterwards is the one that remains.
  for (int clip = 0; clip <= static_cast<int>(LevelUp_2); ++clip) sound.PlaySound(clip, SFX_Click);
  for (int meow = 0; meow < 4; ++meow) sound.CatSound(meow);
  sound.ClickSound(Item_Money);
  // Neither this clip nor meow 4 below adds a voice or cuts off one that is playing.
  sound.PlaySound(Motion_End, BGM);
  sound.PlaySound(Motion_End, SFX_Dev);
  sound.CatSound(4);
  EXPECT_EQ(Listen(game), (Heard{{"village", 0.5f}, {"coin", 0.7f}, {"meow-3", 0.6f}}));
}

TEST(SoundClickTest, MutingAndLoweringLeaveTheClipsPlaying) {
  TestGame game(BuildSound);
  auto& sound = game.Get<SoundClick>();
  sound.Source(SFX_Dev)->Play();
  sound.ClickSound(Item_Money);
  sound.MuteBgm(true);
  sound.SetVolumeX(false, 0.5f, SFX_Click);
  // Repeating the call must not lower the sound twice: 0.7 becomes 0.35, not 0.175.
  sound.SetVolumeX(false, 0.5f, SFX_Click);
  EXPECT_EQ(Listen(game), (Heard{{"village", 0}, {"party", 0}, {"coin", 0.35f}}));

  sound.MuteBgm(false);
  sound.MuteSfx(true);
  // The party clip returns with MuteBgm(false), but the village stays at 0 because
  // SetVolumeX(false) still holds it down, until the call with true below.
  EXPECT_EQ(Listen(game), (Heard{{"village", 0}, {"party", 0.6f}, {"coin", 0}}));

  sound.MuteSfx(false);
  sound.SetVolumeX(true, 0, SFX_Click);
  sound.Source(SFX_Dev)->Stop();
  EXPECT_EQ(Listen(game), (Heard{{"village", 0.5f}, {"coin", 0.7f}}));
}

TEST(AudioSourceTest, FadesWithTheCamerasDistanceAndStopsWithItsObject) {
  TestGame game(BuildSound);
  AudioSource& music = *game.Get<SoundClick>().Source(BGM);
  music.hearingDistance = 20;
  // The camera is 10 away, half the hearing distance, so the volume of 0.5 is halved.
  game.scene().camera().object().position = {6, 8};
  EXPECT_EQ(Listen(game)["village"], 0.25f);
  music.SetActive(false);
  EXPECT_EQ(Listen(game), Heard{});
}

TEST(BackgroundSoundTest, AudibleMusicFadesOutAndThenInAgain) {
  TestGame game([](Scene& scene) {
    Object& speaker = scene.world().AddChild();
    speaker.Add<AudioSource>().clip = "village";
    speaker.Add<BackgroundSound>().volumeSet = 0.8f;
  });
  auto& music = game.Get<BackgroundSound>();
  music.PlayBG(1);
  game.Wait(1.2);
  // The last step down may pass zero, hence no test for equality.
  EXPECT_LE(music.source->volume, 0);
  game.Wait(8.4);  // Half of a thousand steps, one a frame.
  EXPECT_NEAR(Listen(game)["village"], 0.4f, 0.01f);
  EXPECT_TRUE(music.isPlayingBool);
  game.Wait(9);
  EXPECT_NEAR(Listen(game)["village"], 0.8f, 0.001f);
  // The flag covers the whole change of music and falls only once the full volume is reached.
  EXPECT_FALSE(music.isPlayingBool);
}

// A sound that begins or ends away from silence clicks, and so does a loop whose ends do not meet.
TEST(SynthesisedSoundTest, NothingIsSilentClipsOrClicks) {
  constexpr std::size_t kHeaderBytes = 44;
  const std::string folder = Installation().GeneratedFolder() + "/sounds";
  for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(file.filename());
    const std::string wav = Disk::Read(file).value();
    // A frame is four bytes: one 16-bit sample for the left and one for the right.
    std::vector<std::array<std::int16_t, 2>> frames((wav.size() - kHeaderBytes) / 4);
    std::memcpy(frames.data(), wav.data() + kHeaderBytes, wav.size() - kHeaderBytes);
    int peak = 0;
    for (const auto& [left, right] : frames)
      peak = std::max({peak, std::abs(left), std::abs(right)});
    // A peak below a tenth of full scale counts as silent, and one above nine tenths as too near
    // clipping.
    EXPECT_GT(peak, INT16_MAX / 10);
    EXPECT_LT(peak, INT16_MAX * 9 / 10);

    const bool loops = file.stem() == "village" || file.stem() == "party";
    // A loop only has to meet itself, within 200. Other sounds must end on exactly 0 and so begin
    // within 20 of it.
    EXPECT_NEAR(frames.front()[0], frames.back()[0], loops ? 200 : 20);
    EXPECT_TRUE(loops || frames.back()[0] == 0);
  }
}

}  // namespace

}  // namespace tovalin
