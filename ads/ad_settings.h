// The advertising settings of a run: the placement codes the adapter names in its requests, and
// how the stand-in network behaves. Read from the "ads" object of the settings file (keys in
// ads/README.md); every key has a default here.
#pragma once
#include <cstdint>
#include <string>

namespace game::ad {

// Placement codes, nine-digit strings issued by the network.
struct Placements {
  std::string splash = "887000101";
  std::string banner = "945000201";
  std::string interstitial = "945000301";
  std::string rewarded = "945000401";
};

// The stand-in network: what it serves and how quickly.
struct StandinSettings {
  float fill_rate = 1.0f;            // share of loads that deliver an advertisement, 0 to 1
  float load_delay = 1.0f;           // seconds from a load request to its answer
  float video_length = 15.0f;        // seconds of a rewarded video
  float interstitial_length = 5.0f;  // seconds of a full-screen video
  float splash_length = 3.0f;        // seconds before a splash times out
  std::uint64_t seed = 1;            // its own generator (fill draws), apart from the game's
  bool headless = false;             // no one watches: a video closes by itself at its end
};

struct Settings {
  Placements placements;
  StandinSettings standin;
};

}  // namespace game::ad
