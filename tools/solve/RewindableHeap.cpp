/*
 * Replaces the program's `new` and `delete` so that blocks asked for under an open Scope lie in
 * one mapped region, with the allocator's own books at its front. markOrigin copies that region
 * and write-protects it, and from then on a fault handler lists the pages that play writes to. A
 * snapshot holds the words that differ from the copy, and a rewind restores the copy before laying
 * those words over it. The first Scope has to come before markOrigin, and markOrigin before any
 * snapshot or rewind.
 */
#include "solve/RewindableHeap.h"

#include <box2d/b2_settings.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace vantor::rewindable {
namespace {

using Word = std::uint64_t;

constexpr std::size_t capacity = 256 << 20;
constexpr std::size_t pageSize = 4096;
constexpr std::size_t wordsPerLine = 32;
constexpr std::size_t granule = 16;
/// Larger blocks are rounded up to a power of two.
constexpr std::size_t largestExactSize = 1024;

struct alignas(granule) Header {
    std::size_t size;
    Header* nextFree;
};

/// Lies at the start of the heap, so that it is rewound with it.
struct alignas(granule) Books {
    std::size_t used = sizeof(Books);
    std::array<Header*, largestExactSize / granule + 64> freeLists{};

    // Exact sizes take slots 0 to 64: 48 bytes gives slot 3. Larger ones go by their exponent:
    // 2048 is 2 to the 11th, slot 64 + 11 = 75.
    Header*& freeList(std::size_t size) {
        if (size <= largestExactSize) return freeLists[size / granule];
        return freeLists[largestExactSize / granule + static_cast<std::size_t>(std::countr_zero(size))];
    }
};

char* heap = nullptr;
char* origin = nullptr;
/// The heap up to here is write-protected until touched, which tells the pages that play changes. What is
/// allocated later lies between here and `highWater`, unprotected, so that system calls can write to it.
std::size_t guardedSize = 0;
std::size_t highWater = 0;
// Outside the heap, so that a rewind does not forget them. One slot for each page is enough, as a
// page stays writable after its first fault.
std::array<std::size_t, capacity / pageSize> touchedPages;
std::atomic<std::size_t> touchedCount = 0;
thread_local bool isOwner = false;
thread_local int openScopes = 0;

char* reserve() {
    void* memory =
        mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<char*>(memory);
}

Books& books() {
    return *reinterpret_cast<Books*>(heap);
}

std::size_t offsetOf(const void* address) {
    return reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(heap);
}

// Rounds the address down to its page, so offset 5000 notes page 4096, and the interrupted write
// runs again on return. A fault elsewhere gets the default action back, which ends the process
// when it repeats.
void noteWrite(int, siginfo_t* fault, void*) {
    const std::size_t page = offsetOf(fault->si_addr) / pageSize * pageSize;
    if (page >= guardedSize) {
        std::signal(SIGSEGV, SIG_DFL);
        return;
    }
    touchedPages[touchedCount++] = page;
    mprotect(heap + page, pageSize, PROT_READ | PROT_WRITE);
}

/// Visits each stretch of words that may differ from the origin, and does.
template <class Visit>
void forEachChangedLine(Visit visit) {
    const auto compare = [&](std::size_t page) {
        constexpr std::size_t lineSize = wordsPerLine * sizeof(Word);
        if (std::memcmp(heap + page, origin + page, pageSize) == 0) return;
        for (std::size_t at = page; at < page + pageSize; at += lineSize) {
            if (std::memcmp(heap + at, origin + at, lineSize) == 0) continue;
            visit(reinterpret_cast<Word*>(heap + at), reinterpret_cast<const Word*>(origin + at));
        }
    };
    for (std::size_t i = 0, count = touchedCount; i < count; ++i) compare(touchedPages[i]);
    // Writes to these pages raise no fault, so they are all compared.
    for (std::size_t page = guardedSize; page < highWater; page += pageSize) compare(page);
}

void* allocate(std::size_t wanted) {
    if (openScopes == 0) return std::malloc(wanted);
    const std::size_t size =
        wanted <= largestExactSize ? (wanted + granule - 1) / granule * granule : std::bit_ceil(wanted);
    Header*& list = books().freeList(size);
    if (Header* reused = list) {
        list = std::exchange(reused->nextFree, nullptr);
        return reused + 1;
    }

    if (sizeof(Header) + size > capacity - books().used) return nullptr;
    auto* header = new (heap + books().used) Header{size, nullptr};
    books().used += sizeof(Header) + size;
    // Unlike `used`, this lies outside the heap and does not fall on a rewind, so pages that a
    // longer run filled are still compared and reset.
    highWater = std::max(highWater, books().used);
    return header + 1;
}

void release(void* memory) {
    // Goes by the address, not by the open scopes. The subtraction is unsigned: null, or an
    // address below the heap, gives a huge offset and goes to free.
    if (!heap || offsetOf(memory) >= capacity) return std::free(memory);
    // The free lists have no lock, so a block let go on another thread stays as it is.
    if (!isOwner) return;
    Header* header = static_cast<Header*>(memory) - 1;
    // Wiped, so that what is gone does not weigh on the snapshots.
    std::memset(memory, 0, header->size);
    header->nextFree = std::exchange(books().freeList(header->size), header);
}

}  // namespace

Scope::Scope() {
    if (!heap) {
        heap = reserve();
        new (heap) Books;
        isOwner = true;
    }
    ++openScopes;
}

Scope::~Scope() {
    --openScopes;
}

void markOrigin() {
    guardedSize = highWater = (books().used + pageSize - 1) / pageSize * pageSize;
    // Forgetting the gaps keeps what play allocates together on a few pages.
    books() = {.used = guardedSize};
    origin = reserve();
    std::memcpy(origin, heap, guardedSize);

    struct sigaction action {};
    action.sa_sigaction = noteWrite;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGSEGV, &action, nullptr);
    // The handler has to be in place before this, or the first write would end the process.
    mprotect(heap, guardedSize, PROT_READ);
}

Snapshot snapshot() {
    // Keeps its room between calls, and the caller gets a copy. No Scope may be open here, or the
    // vectors would grow in the very heap that they describe.
    static Snapshot gathered;
    gathered.places.clear();
    gathered.words.clear();
    forEachChangedLine([](const Word* now, const Word* then) {
        for (std::size_t i = 0; i < wordsPerLine; ++i) {
            if (now[i] == then[i]) continue;
            gathered.places.push_back(static_cast<std::uint32_t>(offsetOf(now + i) / sizeof(Word)));
            gathered.words.push_back(now[i]);
        }
    });
    return gathered;
}

Snapshot moveOrigin() {
    Snapshot back = snapshot();
    Word* words = reinterpret_cast<Word*>(origin);
    // Where the origin held 5 and the heap 9, the origin now holds 9 and the returned snapshot 5.
    // The heap itself is not touched.
    for (std::size_t i = 0; i < back.places.size(); ++i) std::swap(words[back.places[i]], back.words[i]);
    return back;
}

void rewind(const Snapshot& snapshot) {
    // All goes back to the origin first, since the snapshot says nothing of words that only the
    // present moment changed.
    forEachChangedLine(
        [](Word* now, const Word* then) { std::memcpy(now, then, wordsPerLine * sizeof(Word)); });
    Word* words = reinterpret_cast<Word*>(heap);
    for (std::size_t i = 0; i < snapshot.places.size(); ++i) words[snapshot.places[i]] = snapshot.words[i];
}

}  // namespace vantor::rewindable

using vantor::rewindable::allocate;
using vantor::rewindable::release;

void* operator new(std::size_t size) {
    if (void* memory = allocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    release(memory);
}
void operator delete[](void* memory) noexcept {
    release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    release(memory);
}

// Box2D finds these before its own, which go straight to malloc.
void* b2Alloc_Default(int32 size) {
    return operator new(static_cast<std::size_t>(size));
}
void b2Free_Default(void* memory) {
    release(memory);
}
