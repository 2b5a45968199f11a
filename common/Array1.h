#pragma once
// A vector indexed from 1, as the project's records count lines, sections and
// manholes. Index 0 does not exist; out-of-range access asserts in debug builds.
#include <cassert>
#include <cstddef>
#include <vector>

template <typename T>
class Array1 {
public:
    Array1() = default;
    explicit Array1(std::size_t n) : v_(n) {}

    T& operator()(std::size_t i) { assert(i >= 1 && i <= v_.size()); return v_[i - 1]; }
    const T& operator()(std::size_t i) const { assert(i >= 1 && i <= v_.size()); return v_[i - 1]; }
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
    void insert_at(std::size_t i, const T& t) { v_.insert(v_.begin() + static_cast<std::ptrdiff_t>(i - 1), t); }
    void erase_at(std::size_t i) { v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(i - 1)); }

    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

    std::vector<T>& raw() { return v_; }
    const std::vector<T>& raw() const { return v_; }

private:
    std::vector<T> v_;
};
