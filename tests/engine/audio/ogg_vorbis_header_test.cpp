/*
 * Compares the quick reading of an Ogg Vorbis header with the full decoder on the shipped sounds,
 * then feeds it damaged bytes. It must either give no header, or fall back on an earlier page for
 * the length.
 */
#include "engine/audio/ogg_vorbis_header.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

struct DecoderFigures {
  int channels;
  int rate;
  std::int64_t frames;
};

// What the full decoder makes of the file: a reader sent past the end stops at its last frame.
DecoderFigures AsDecoded(const base::Path& file) {
  const AudioClip clip(file);
  AudioClipReader reader(clip);
  reader.Seek(1e6f);
  std::vector<std::int16_t> values(16);
  // With looping off, a read at the end returns an empty block whose start is the number of
  // frames: 100 for a clip of 100.
  return {reader.Channels(), reader.Rate(), reader.Read(values, false).start};
}

TEST(OggVorbisHeader, AgreesWithTheDecoderOnEveryShippedSound) {
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(base::AssetsFolder())) {
    if (entry.path().extension() != ".ogg") continue;
    const std::optional<OggVorbisHeader> header = ReadOggVorbisHeader(entry.path());
    ASSERT_TRUE(header) << entry.path();
    const DecoderFigures decoded = AsDecoded(entry.path());
    EXPECT_EQ(header->channels, decoded.channels) << entry.path();
    EXPECT_EQ(header->rate, decoded.rate) << entry.path();
    EXPECT_EQ(header->frames, decoded.frames) << entry.path();
    ++checked;
  }
  // Without a minimum, the test would pass even if the search found no sounds.
  EXPECT_GT(checked, 20);
}

TEST(OggVorbisHeader, LeavesDamagedOrForeignFilesToTheDecoder) {
  const std::string whole = *base::ReadFile(base::AssetsFolder() / "sounds/timer_loop.ogg");
  const OggVorbisHeader full = *ReadOggVorbisHeader(whole, whole);
  // Each Ogg page begins with "OggS", so the last match is the last page. It must not also be the
  // first, or no earlier page would be left to fall back on.
  const std::size_t lastPage = whole.rfind("OggS");
  ASSERT_GT(lastPage, 0u);

  std::string notVorbis = whole;
  // The first "vorbis" lies in the identification header on the first page, so the stream no
  // longer passes for Vorbis.
  notVorbis[notVorbis.find("vorbis")] = 'V';
  for (const auto& [what, bytes] : std::initializer_list<std::pair<const char*, std::string>>{
           {"not a sound", "not a sound"},
           {"empty", ""},
           {"another codec's first page", notVorbis},
           {"only the first page", whole.substr(0, whole.find("OggS", 4))},
       }) {
    EXPECT_FALSE(ReadOggVorbisHeader(bytes, bytes)) << what;
  }

  // A file cut short, or spoilt in its last page, is as long as the last whole page says.
  std::string spoilt = whole;
  // Changing one byte makes the page's checksum fail, so its position cannot be used. The length
  // then comes from the page before, above zero but below the full count.
  spoilt[lastPage + 40] ^= 0x5a;
  for (const auto& [what, bytes] : std::initializer_list<std::pair<const char*, std::string>>{
           {"cut short", whole.substr(0, lastPage + 40)},
           {"spoilt", spoilt},
       }) {
    const std::optional<OggVorbisHeader> header = ReadOggVorbisHeader(bytes, bytes);
    ASSERT_TRUE(header) << what;
    EXPECT_EQ(header->rate, full.rate) << what;
    EXPECT_GT(header->frames, 0) << what;
    EXPECT_LT(header->frames, full.frames) << what;
  }
}

}  // namespace
}  // namespace engine
