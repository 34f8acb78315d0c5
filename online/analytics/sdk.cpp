/*
 * Turns usage events into JSON batches and posts them one at a time. record() stamps an event and
 * queues it, flush() writes it to the file, and update() posts only events already flushed. The
 * sender removes events when settle() finds the whole batch acknowledged, or when refused() drops
 * a single one; after any other failure they stay queued and go out again under the same ids.
 * in_flight_ and batch_ids_ describe the same batch, and update() refills the ids before each
 * post.
 */
#include "online/analytics/sdk.h"

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/yxsj.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace game::analytics {

using json = nlohmann::ordered_json;

Sdk& sdk() {
  static Sdk one;
  return one;
}

std::mt19937_64 Sdk::seeded() {
  std::random_device rd;
  // One 32-bit draw would allow only 2^32 different id sequences; eight draws feed 256 bits into
  // the seed.
  std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
  return std::mt19937_64(seq);
}

void Sdk::configure(Settings s) {
  settings_ = std::move(s);
  // The next use loads the queue again, with the new queue_max.
  loaded_ = false;
}

void Sdk::ensure_loaded() {
  if (loaded_) return;
  queue_.load(settings_.queue_max);
  loaded_ = true;
}

void Sdk::start(const std::string& key, const std::string& channel) {
  (void)channel;  // one channel, the game's own: nothing to tell apart
  // An empty key keeps the one configure() set.
  if (!key.empty()) settings_.key = key;
  ensure_loaded();
  eng::Scene* scene = eng::Scene::current();
  if (!scene) return;
  // A second start() in the same scene must not add a second pump, or update() would run twice a
  // frame. A pump already destroyed does not count.
  for (eng::GameObject* o : scene->all_objects())
    if (auto* p = o->get_component<AnalyticsPump>(); p && p->owner == this && !o->destroyed()) return;
  scene->create("(analytics)").add_component<AnalyticsPump>().owner = this;
}

std::string Sdk::new_id() {
  const std::uint64_t hi = random_(), lo = random_();
  std::array<unsigned char, 16> b{};
  for (int i = 0; i < 8; ++i) {
    // Most significant byte first: i = 0 shifts by 56, i = 7 by 0.
    b[i] = static_cast<unsigned char>(hi >> (56 - 8 * i));
    b[8 + i] = static_cast<unsigned char>(lo >> (56 - 8 * i));
  }
  // The low four bits stay random: 0xab becomes 0x4b.
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  char out[37];
  std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return out;
}

void Sdk::record(const std::string& name, const AnalyticsAttrs& attrs) {
  ensure_loaded();
  Event e{new_id(), name, attrs, eng::Clock::now().to_text(), yxsj::jd ? yxsj::jd->id : 0};
  recent_.push_back({name, attrs});
  if (recent_.size() > kRecent) recent_.pop_front();
  queue_.push(std::move(e));
  // The flush already scheduled will write this event too, so a frame with many events writes
  // once.
  if (flush_due_) return;
  eng::Scene* scene = eng::Scene::current();
  // Outside a frame there is no frame end to wait for, so the event is written at once.
  if (!scene || !scene->in_frame()) return flush();
  flush_due_ = true;
  scene->at_frame_end([this] { flush(); });
}

void Sdk::flush() {
  // Cleared first, so that an event recorded after this schedules a flush of its own.
  flush_due_ = false;
  if (loaded_) queue_.flush();
}

void Sdk::close() {
  flush();
  if (loaded_) queue_.compact();
}

std::string Sdk::collector_url(const std::string& server_url) {
  // A path alone names the server the page came from (the web game): the collector is its path.
  if (server_url.size() > 1 && server_url[0] == '/' && server_url[1] != '/') return "/analytics/v1/events";
  const auto scheme = server_url.find("://");
  if (scheme == std::string::npos) return "";
  const auto path = server_url.find_first_of("/?#", scheme + 3);
  return server_url.substr(0, path) + "/analytics/v1/events";
}

std::string Sdk::batch_body(const std::vector<const Event*>& events) const {
  std::string body = "{\"key\":" + json(settings_.key).dump() + ",\"events\":[";
  for (std::size_t i = 0; i < events.size(); ++i) body += (i ? "," : "") + to_line(*events[i]);
  return body + "]}";
}

void Sdk::fail(const std::string& why) {
  eng::Log::warn("analytics: batch not delivered (" + why + "); next try in " +
                 std::to_string(static_cast<int>(wait_)) + " s");
  // Failures in a row wait 1, 2, 4, 8, 16, 32 and then 60 seconds; settle() sets the wait back to
  // 1 after a success.
  next_send_ = eng::Time::time() + wait_;
  wait_ = std::min(wait_ * 2, kMaxWait);
}

void Sdk::settle() {
  // Copied because the reset may release the request. in_flight_ is empty from here on whatever
  // the outcome, which lets update() send again.
  const net::Request r = *in_flight_;
  in_flight_.reset();
  // Tested before ok(), which is false for these statuses too: waiting and repeating the same
  // batch would not help.
  if (r.status == 400 || r.status == 413) return refused(r);
  if (!r.ok()) return fail(r.error.empty() ? "status " + std::to_string(r.status) : r.error);
  // With exceptions off, text that is not JSON gives a discarded value, which fails is_object()
  // below.
  const json reply = json::parse(r.body, nullptr, false);
  const bool counted = reply.is_object() && reply.contains("stored") && reply["stored"].is_number_integer() &&
                       reply.contains("duplicates") && reply["duplicates"].is_number_integer();
  if (!counted) return fail("unreadable reply");
  const auto acknowledged = reply["stored"].get<long long>() + reply["duplicates"].get<long long>();
  // Duplicates count as delivered: if an answer was lost, the repeated batch may come back as 480
  // stored and 20 duplicates, which still makes 500.
  if (acknowledged != static_cast<long long>(batch_ids_.size()))
    return fail(std::to_string(acknowledged) + " of " + std::to_string(batch_ids_.size()) + " acknowledged");
  queue_.remove(batch_ids_);
  batch_ids_.clear();
  wait_ = 1;
  // Grows back step by step after a refusal: 1, 2, 4 and so on to 256, then 500.
  batch_max_ = std::min(batch_max_ * 2, kBatch);
}

void Sdk::refused(const net::Request& r) {
  // The collector stores nothing of a refused batch: halve it until the event it refuses is alone,
  // and drop that one, so one bad event cannot hold up the queue for good.
  if (batch_ids_.size() > 1) {
    // Halves the number really sent, not batch_max_: a refused batch of 30 is followed by one of
    // 15 even if the limit was 500. next_send_ is untouched, so no back-off applies.
    batch_max_ = std::max<std::size_t>(batch_ids_.size() / 2, 1);
    return;
  }
  eng::Log::error("analytics: the server refused an event (" + r.error + ": " + r.body.substr(0, 200) +
                  "); it is dropped");
  queue_.remove(batch_ids_);
  batch_ids_.clear();
}

void Sdk::update() {
  if (!transport_) return;
  transport_->poll();
  if (in_flight_) {
    if (in_flight_->done) settle();
    // settle() has emptied in_flight_ if the batch was answered, and the next one may then start
    // in this same frame.
    if (in_flight_) return;
  }
  ensure_loaded();
  const auto& events = queue_.events();
  const std::size_t ready = events.size() - queue_.unflushed();  // only what the file already keeps
  if (!ready || eng::Time::time() < next_send_ || settings_.key.empty()) return;
  if (!yxsj::jd || !yxsj::jd->qdxy) return;  // the player has not agreed yet
  const std::string url = collector_url(settings_.server_url);
  if (url.empty()) return;
  std::vector<const Event*> batch;
  batch_ids_.clear();
  for (std::size_t i = 0; i < ready && batch.size() < batch_max_; ++i) {
    batch.push_back(&events[i]);
    batch_ids_.push_back(events[i].id);
  }
  // The batch points into the queue, so the body is built before anything can change the queue.
  in_flight_ = transport_->post(url, batch_body(batch), settings_.timeout_s);
  if (in_flight_ && in_flight_->done) settle();  // refused at once (an address not allowed)
}

}  // namespace game::analytics
