#pragma once
// A vector indexed from 1, as the project's records count lines, sections and
// manholes. Index 0 does not exist. Every build checks the index: a wrong one
// ends the program with the index and the size on stderr, never reads or
// writes beside the records.
#include <cstddef>
#include <vector>

[[noreturn, gnu::cold, gnu::noinline]] void Array1_Index_Error(std::size_t index, std::size_t size);

template <typename T>
class Array1 {
public:
    // Its state, a vector of values (common/Nur_Werte.h).
    using Werte = std::vector<T>;

    Array1() = default;
    explicit Array1(std::size_t n) : v_(n) {}

    T& operator()(std::size_t i)
    {
        Check(i);
        return v_[i - 1];
    }
    const T& operator()(std::size_t i) const
    {
        Check(i);
        return v_[i - 1];
    }
    T& operator[](std::size_t i) { return (*this)(i); }
    const T& operator[](std::size_t i) const { return (*this)(i); }

    std::size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    void resize(std::size_t n) { v_.resize(n); }
    void reserve(std::size_t n) { v_.reserve(n); }
    void clear() { v_.clear(); }
    void push_back(const T& t) { v_.push_back(t); }
    void push_back(T&& t) { v_.push_back(std::move(t)); }
    // Inserts before 1-based position i (i == size()+1 appends).
    void insert_at(std::size_t i, const T& t)
    {
        if (i != v_.size() + 1) Check(i);
        v_.insert(v_.begin() + static_cast<std::ptrdiff_t>(i - 1), t);
    }
    void erase_at(std::size_t i)
    {
        Check(i);
        v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

    std::vector<T>& raw() { return v_; }
    const std::vector<T>& raw() const { return v_; }

private:
    // Index 0 wraps to the largest size_t, so one comparison covers both ends.
    void Check(std::size_t i) const
    {
        if (i - 1 >= v_.size()) [[unlikely]]
            Array1_Index_Error(i, v_.size());
    }
    std::vector<T> v_;
};
