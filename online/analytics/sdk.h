// Our analytics SDK: each event recorded gets an id, the local time and the player id, joins the
// queue file at the end of its frame, and a sender uploads the queue in batches to the collector
// of the score server, removing what it acknowledged. Nothing is sent before the player agreed to
// the privacy policy.
#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/game_analytics.h"
#include "online/analytics/queue.h"
#include "online/analytics/transport.h"

namespace game::analytics {

// Settings — what the app pushes in at start-up.
struct Settings {
  std::string key;                // the application key sent with every batch ("" sends nothing)
  std::string server_url;         // the score server's endpoint; the collector is at its origin
  std::size_t queue_max = 10000;  // events kept waiting; the oldest go first
  double timeout_s = 15;          // seconds after which a batch without an answer fails
};

// Sdk — the AnalyticsSdk of the game: records, queues and sends usage events.
class Sdk : public AnalyticsSdk {
 public:
  static constexpr std::size_t kBatch = 500;   // events at most in one POST
  static constexpr std::size_t kRecent = 100;  // events of this run kept for the driver snapshot
  static constexpr double kMaxWait = 60;       // longest back-off between failed batches, seconds

  // Recent — an event as the driver snapshot shows it.
  struct Recent {
    std::string name;
    Attrs attrs;
  };

  void configure(Settings s);
  void use_transport(std::shared_ptr<JsonPost> t) { transport_ = std::move(t); }

  // Reads the queue file of the data folder and hooks the sender into the current scene's frames.
  void start(const std::string& key, const std::string& channel) override;
  // Queues the event (its file write waits for the end of the frame).
  void record(const std::string& name, const AnalyticsAttrs& attrs) override;
  // Once per frame: advances the batch in flight, sends the next one when it is time.
  void update();
  // Writes what the queue holds to its file.
  void flush();
  // At a clean quit: flushes and rewrites the file without the acknowledged events.
  void close();

  const std::deque<Recent>& recent() const { return recent_; }
  const EventQueue& queue() const { return queue_; }

  // "<scheme://host:port of the endpoint>/analytics/v1/events".
  static std::string collector_url(const std::string& server_url);
  // A random UUID v4 text.
  std::string new_id();
  // The batch body of these events.
  std::string batch_body(const std::vector<const Event*>& events) const;

 private:
  static std::mt19937_64 seeded();  // from the system's random source: runs never share ids
  void ensure_loaded();
  void settle();
  void fail(const std::string& why);
  void refused(const net::Request& r);

  Settings settings_;
  std::shared_ptr<JsonPost> transport_;
  EventQueue queue_;
  bool loaded_ = false;
  bool flush_due_ = false;  // a flush is scheduled at the end of this frame
  std::deque<Recent> recent_;
  std::mt19937_64 random_{seeded()};
  std::shared_ptr<net::Request> in_flight_;  // the batch sent, until it is answered
  std::vector<std::string> batch_ids_;       // ids of that batch
  double next_send_ = 0;                     // game time before which nothing is sent
  double wait_ = 1;                          // the next back-off, seconds
  std::size_t batch_max_ = kBatch;           // events in the next batch (smaller after a refusal)
};

// The app's one SDK.
Sdk& sdk();

// AnalyticsPump — runs the SDK's sender every frame; flushes the queue when it goes with the scene.
class AnalyticsPump : public eng::Component {
 public:
  Sdk* owner = nullptr;  // the SDK it drives
  void update() override {
    if (owner) owner->update();
  }
  void on_destroy() override {
    if (owner) owner->close();
  }
};

}  // namespace game::analytics
