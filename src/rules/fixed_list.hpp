#pragma once
// A list with inline storage: the rules' hot paths (route, line check, turn) never touch the heap.
// Only the entries in use are ever written or copied.
#include <cassert>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace marblix {

template <class T, std::size_t N>
class FixedList {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "FixedList copies its entries as bytes");

public:
    FixedList() {}
    FixedList(std::initializer_list<T> items) {
        for (const T& item : items) push_back(item);
    }
    FixedList(const FixedList& other_) : size_(other_.size_) { std::memcpy(items_, other_.items_, size_ * sizeof(T)); }
    FixedList& operator=(const FixedList& other_) {
        if (this != &other_) {
            size_ = other_.size_;
            std::memmove(items_, other_.items_, size_ * sizeof(T));
        }
        return *this;
    }

    static constexpr std::size_t capacity() { return N; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    bool full() const { return size_ == N; }

    void clear() { size_ = 0; }
    void push_back(const T& item_) {
        assert(size_ < N);
        items_[size_++] = item_;
    }
    void insert(std::size_t index_, const T& item_) {
        assert(size_ < N && index_ <= size_);
        for (std::size_t i = size_; i > index_; --i) items_[i] = items_[i - 1];
        items_[index_] = item_;
        ++size_;
    }
    void push_front(const T& item_) { insert(0, item_); }
    // Keeps the order of the remaining entries.
    void erase(std::size_t index_) {
        assert(index_ < size_);
        for (std::size_t i = index_ + 1; i < size_; ++i) items_[i - 1] = items_[i];
        --size_;
    }
    // Removes the first entry equal to item_; false when there is none.
    bool remove(const T& item_) {
        for (std::size_t i = 0; i < size_; ++i)
            if (items_[i] == item_) {
                erase(i);
                return true;
            }
        return false;
    }
    bool contains(const T& item_) const {
        for (std::size_t i = 0; i < size_; ++i)
            if (items_[i] == item_) return true;
        return false;
    }

    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& front() { return items_[0]; }
    const T& front() const { return items_[0]; }
    T& back() { return items_[size_ - 1]; }
    const T& back() const { return items_[size_ - 1]; }

    T* begin() { return items_; }
    T* end() { return items_ + size_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + size_; }

    // For fill loops that write ahead and then keep what they wrote.
    T* data() { return items_; }
    void resize_unchecked(std::size_t size_new) {
        assert(size_new <= N);
        size_ = size_new;
    }

    friend bool operator==(const FixedList& a, const FixedList& b) {
        if (a.size_ != b.size_) return false;
        for (std::size_t i = 0; i < a.size_; ++i)
            if (!(a.items_[i] == b.items_[i])) return false;
        return true;
    }

private:
    // Left unset until written; only [0, size_) is ever read.
    union {
        T items_[N];
    };
    std::size_t size_ = 0;
};

}  // namespace marblix
