#pragma once

#include <QDeadlineTimer>

#include <functional>
#include <vector>

namespace fabro::test {

// Delta debugging: the shortest sub-sequence of a failing sequence that
// still fails, found by dropping ever smaller chunks while it keeps
// failing. Stops at the deadline with the shortest found so far.
template<class T>
std::vector<T> shrink(std::vector<T> failing, const std::function<bool(const std::vector<T> &)> &fails,
                      QDeadlineTimer deadline)
{
    size_t chunks = 2;
    while (failing.size() >= 2 && !deadline.hasExpired()) {
        const size_t size = failing.size();
        chunks = std::min(chunks, size);
        bool reduced = false;
        // Each chunk dropped in turn (its complement kept), then each chunk
        // alone; dropping first removes most when failures need little.
        for (size_t c = 0; c < chunks && !reduced && !deadline.hasExpired(); ++c) {
            const size_t begin = size * c / chunks, end = size * (c + 1) / chunks;
            std::vector<T> rest(failing.begin(), failing.begin() + begin);
            rest.insert(rest.end(), failing.begin() + end, failing.end());
            if (fails(rest)) {
                failing = std::move(rest);
                chunks = std::max<size_t>(chunks - 1, 2);
                reduced = true;
            }
        }
        for (size_t c = 0; c < chunks && !reduced && !deadline.hasExpired(); ++c) {
            const size_t begin = size * c / chunks, end = size * (c + 1) / chunks;
            std::vector<T> part(failing.begin() + begin, failing.begin() + end);
            if (fails(part)) {
                failing = std::move(part);
                chunks = 2;
                reduced = true;
            }
        }
        if (!reduced) {
            if (chunks >= size)
                break;
            chunks = std::min(size, chunks * 2);
        }
    }
    return failing;
}

} // namespace fabro::test
