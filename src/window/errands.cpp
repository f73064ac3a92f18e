#include "window/errands.h"

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace suiming::window {

class Errands::Mailbox {
 public:
  struct Parcel {
    Topic topic;
    std::stop_token superseded;
    Delivery delivery;
  };

  explicit Mailbox(Desktop& desktop) : desktop_(&desktop) {}

  void Post(Parcel parcel) {
    const std::scoped_lock lock(mutex_);
    parcels_.push_back(std::move(parcel));
    if (desktop_) desktop_->Wake();
  }

  std::optional<Parcel> Take() {
    const std::scoped_lock lock(mutex_);
    if (parcels_.empty()) return std::nullopt;
    Parcel parcel = std::move(parcels_.front());
    parcels_.pop_front();
    return parcel;
  }

  void Close() {
    const std::scoped_lock lock(mutex_);
    desktop_ = nullptr;
  }

 private:
  std::mutex mutex_;
  Desktop* desktop_;
  std::deque<Parcel> parcels_;
};

Errands::Errands(Tasks& tasks, Desktop& desktop)
    : tasks_(tasks), mailbox_(std::make_shared<Mailbox>(desktop)) {}

Errands::~Errands() {
  mailbox_->Close();
  for (auto& [topic, stop] : out_) stop.request_stop();
}

void Errands::Start(Topic topic, Errand errand) {
  Cancel(topic);
  std::stop_source stop;
  auto body = [topic, stop, mailbox = mailbox_,
               errand = std::move(errand)](const std::stop_token& crewStop) mutable {
    const std::stop_callback relay(crewStop, [&stop] { stop.request_stop(); });
    mailbox->Post({topic, stop.get_token(), errand(stop.get_token())});
  };
  if (tasks_.Start(Crew::kWindow, std::move(body))) out_.emplace(topic, std::move(stop));
}

void Errands::Cancel(Topic topic) {
  if (auto errand = out_.extract(topic)) errand.mapped().request_stop();
}

void Errands::Deliver() {
  while (const auto parcel = mailbox_->Take()) {
    if (parcel->superseded.stop_requested()) continue;
    out_.erase(parcel->topic);
    parcel->delivery();
  }
}

}  // namespace suiming::window
