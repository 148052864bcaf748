// The order of a path search's open list: buckets of equal priority, each a first-in-first-out
// chain through its hexes, under a table of the priorities present in ascending order. Every
// operation is a short search of the table and a few links, never a shift of the list. It holds at
// most PathOpenListCapacity entries: a full list drops its newest entry of the highest priority to
// make room, and refuses an entry that would rank after all of them.
//
// The chains' links are kept by the user, beside whatever else it keeps of a hex: Links answers
// Next(hex) and Prev(hex) as references, and is told Listed(hex, priority) when a hex goes into the
// list and Unlisted(hex) when one leaves it, taken, removed or dropped.
#pragma once
#include <cstdint>
#include <cstring>

#include "engine/movement/PathOpenList.h"

template <class Links>
class PriorityBuckets {
public:
    static constexpr int32_t NoLink = -1;

    explicit PriorityBuckets(Links links) : links_(links) {}

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    // Forgets every entry without telling Links (see ForEach).
    void Clear() { bucketCount_ = count_ = 0; }
    // Each hex in list order, with its priority.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int b = 0; b < bucketCount_; ++b)
            for (int32_t h = buckets_[b].head; h != NoLink; h = links_.Next(h)) visit(h, buckets_[b].priority);
    }

    // The first bucket whose priority is not below p. A best-first search lists each new hex close
    // to the priority it has just taken from the head: the first few buckets are looked at in turn
    // before the rest is halved.
    int Lower(uint32_t p) const {
        constexpr int Near = 8;
        const int near = bucketCount_ < Near ? bucketCount_ : Near;
        for (int b = 0; b < near; ++b)
            if (buckets_[b].priority >= p) return b;
        int lo = near, hi = bucketCount_;
        while (lo < hi) {
            const int mid = (lo + hi) >> 1;
            if (buckets_[mid].priority < p)
                lo = mid + 1;
            else
                hi = mid;
        }
        return lo;
    }

    // Takes hex, listed at priority, out of the list.
    void Remove(int32_t hex, uint32_t priority) { Unlink(hex, Lower(priority)); }

    // Puts hex behind every entry of the same or a lower priority; false when the full list
    // refuses it.
    bool Insert(int32_t hex, uint32_t priority) {
        if (count_ >= PathOpenListCapacity) {
            if (priority >= buckets_[bucketCount_ - 1].priority) return false;
            Unlink(buckets_[bucketCount_ - 1].tail, bucketCount_ - 1);
        }
        const int b = Lower(priority);
        if (b == bucketCount_ || buckets_[b].priority != priority) {
            std::memmove(&buckets_[b + 1], &buckets_[b], sizeof(Bucket) * static_cast<size_t>(bucketCount_ - b));
            buckets_[b] = {priority, NoLink, NoLink};
            ++bucketCount_;
        }
        Bucket& bucket = buckets_[b];
        links_.Prev(hex) = bucket.tail;
        links_.Next(hex) = NoLink;
        if (bucket.tail != NoLink)
            links_.Next(bucket.tail) = hex;
        else
            bucket.head = hex;
        bucket.tail = hex;
        links_.Listed(hex, priority);
        ++count_;
        return true;
    }

    // Takes the head of a list that is not empty.
    int32_t TakeHead(uint32_t& priority) {
        const int32_t hex = buckets_[0].head;
        priority = buckets_[0].priority;
        Unlink(hex, 0);
        return hex;
    }

private:
    struct Bucket {
        uint32_t priority;
        int32_t head;  // hex index (x * 300 + y) of the oldest entry
        int32_t tail;  // and of the newest
    };

    void Unlink(int32_t hex, int b) {
        Bucket& bucket = buckets_[b];
        const int32_t p = links_.Prev(hex), n = links_.Next(hex);
        if (p != NoLink)
            links_.Next(p) = n;
        else
            bucket.head = n;
        if (n != NoLink)
            links_.Prev(n) = p;
        else
            bucket.tail = p;
        links_.Unlisted(hex);
        --count_;
        if (bucket.head == NoLink) {
            std::memmove(&buckets_[b], &buckets_[b + 1], sizeof(Bucket) * static_cast<size_t>(bucketCount_ - b - 1));
            --bucketCount_;
        }
    }

    Links links_;
    // Never more buckets than entries.
    Bucket buckets_[PathOpenListCapacity + 1];
    int bucketCount_ = 0;
    int count_ = 0;
};
