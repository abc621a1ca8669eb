#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

namespace bench {

// One line of the table.
struct Figure {
    enum class Bound { AT_MOST, AT_LEAST };

    std::string_view what;
    double value = 0;
    std::string_view unit;
    Bound bound = Bound::AT_MOST;
    double target = 0;
    std::string remark;

    bool Holds() const { return bound == Bound::AT_MOST ? value <= target : value >= target; }
};

void PrintHeading();
void Report(const Figure& figure);
// Whether a figure that was reported, here or in a child, has missed its target.
bool HasMissed();

// Time on the wall, and the processor's time of all threads, since it was made.
class Stopwatch {
public:
    double Seconds() const;
    double Milliseconds() const { return Seconds() * 1000; }
    double ProcessorSeconds() const;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::clock_t _processorStart = std::clock();
};

double Percentile(std::vector<double> samples, double percent);
inline double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 50);
}

double ResidentMegabytes(pid_t process);

// The game's managers are static, so every game that is measured gets a process of its own. This waits for
// the child, and throws when it failed.
void RunInChild(const std::function<void()>& work);

// Memory that children share with their parents.
constexpr size_t MAILBOX_SIZE = 64;
void* Mailbox();

template <class Work>
auto MeasureInChild(Work work) {
    using Result = decltype(work());
    static_assert(std::is_trivially_copyable_v<Result> && sizeof(Result) <= MAILBOX_SIZE);
    RunInChild([&] { new (Mailbox()) Result(work()); });
    return *static_cast<const Result*>(Mailbox());
}

// Another program, which runs for as long as this object lives.
class Program {
public:
    explicit Program(std::vector<std::string> command);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    pid_t Id() const { return _id; }
    // The next line of its output or of its log. Throws when it has ended.
    std::string ReadLine() const;

private:
    std::string _name;
    pid_t _id = 0;
    int _output = -1;
};

}  // namespace bench
