/*
 * Runs a LocalBackend on a worker thread and hands its answers back on the caller's thread. A job
 * goes from post() through jobs_ to serve(), and its answer through answers_ to poll(), which
 * pairs it with the oldest handler. Nothing but order links the two, so both queues must stay
 * first in, first out. The mutex guards jobs_ and answers_ only.
 */
#include "online/backend/local_transport.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace corvane {
namespace {

class LocalTransport final : public Transport {
public:
    LocalTransport(LocalBackend::Options options, std::function<std::int64_t()> clock)
        : options_(std::move(options)), clock_(std::move(clock)) {}

    void post(HttpRequest request, Handler handler) override {
        handlers_.push_back(std::move(handler));
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({std::move(request), clock_()});
        // One condition variable tells of new jobs and of new answers, so both sides wake
        // everyone.
        changed_.notify_all();
        if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }

    void poll() override {
        for (const HttpAnswer& answer : takeAnswers()) {
            // Off the queue before it runs, so a handler that asks busy() is not counted itself.
            const Handler handler = std::move(handlers_.front());
            handlers_.pop_front();
            handler(answer);
        }
    }

    bool busy() const override { return !handlers_.empty(); }

    void awaitAnswers() override {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return answers_.size() == handlers_.size(); });
    }

private:
    struct Job {
        HttpRequest request;
        std::int64_t now = 0;
    };

    std::vector<HttpAnswer> takeAnswers() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(answers_, {});
    }

    void serve(const std::stop_token& stop) {
        LocalBackend backend(options_);
        std::unique_lock lock(mutex_);
        // After a stop request this wait still answers true while jobs_ holds anything, so the
        // loop ends only once the queue is empty.
        while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
            const Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Unlocked while the backend works, or post() and poll() would block for that long.
            lock.unlock();
            HttpAnswer answer = backend.answer(job.request, job.now);
            lock.lock();
            answers_.push_back(std::move(answer));
            changed_.notify_all();
        }
    }

    const LocalBackend::Options options_;
    std::function<std::int64_t()> clock_;
    std::deque<Handler> handlers_;  // the caller's thread only

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_;
    std::vector<HttpAnswer> answers_;

    std::jthread worker_;  // last, so that it has ended before the rest goes
};

}  // namespace

std::unique_ptr<Transport> makeLocalTransport(LocalBackend::Options options, std::function<std::int64_t()> clock) {
    return std::make_unique<LocalTransport>(std::move(options), std::move(clock));
}

}  // namespace corvane
