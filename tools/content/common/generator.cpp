/*
 * Collects file-writing jobs, then shares them out among one thread per core. Workers claim jobs
 * through an atomic counter, so each job runs once, in no fixed order. A job that throws is logged
 * and turns the exit status to 1, but the others still run.
 */
#include "common/generator.h"

#include <atomic>
#include <thread>

#include "engine/core/log.h"

namespace corvane::content {

Generator::Generator(int argc, char** argv) {
    if (argc != 3) {
        logLine("Usage: {} OUTPUT_FOLDER FONTS_FOLDER", argv[0]);
        std::exit(2);
    }
    output_ = argv[1];
    fonts_ = argv[2];
}

void Generator::add(std::string_view file, std::function<void(const std::filesystem::path&)> write) {
    jobs_.push_back({output_ / file, std::move(write)});
    create_directories(jobs_.back().path.parent_path());
}

int Generator::run() {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs_.size(); index = next++) {
            const Job& job = jobs_[index];
            try {
                job.write(job.path);
            } catch (const std::exception& error) {
                logLine("{}: {}", job.path.string(), error.what());
                failed = true;
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::jthread(work);
    // Destroying the threads joins them. The result may only be read after that, and the jobs must
    // stay untouched until then.
    workers.clear();
    return failed ? 1 : 0;
}

}  // namespace corvane::content
