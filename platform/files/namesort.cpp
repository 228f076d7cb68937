#include "files/namesort.h"

#include "files/names.h"

#include <algorithm>
#include <string>
#include <vector>

namespace fabro {

// Case-insensitive order. Each name's case-folded form is made once, as
// UTF-8, so that names compare as bytes; its first eight bytes, kept beside
// the index as one number, decide most of the two million comparisons a
// large folder needs without touching the names themselves.
void sortNames(QStringList &names)
{
    struct Key {
        quint64 head;
        qsizetype index;
    };
    std::vector<std::string> folded;
    std::vector<Key> keys;
    folded.reserve(names.size());
    keys.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        // As shown: kept bytes sort where the player sees U+FFFD.
        folded.push_back(shownName(names[i]).toCaseFolded().toStdString());
        const std::string &f = folded.back();
        quint64 head = 0;
        for (size_t b = 0; b < 8; ++b)
            head = head << 8 | (b < f.size() ? quint8(f[b]) : 0);
        keys.push_back({head, i});
    }
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = folded[a.index].compare(folded[b.index]);
        return c != 0 ? c < 0 : names[a.index] < names[b.index];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Key &k : keys)
        sorted.append(std::move(names[k.index]));
    names = std::move(sorted);
}

} // namespace fabro
