#pragma once
// A protocol's text, kept as a value.
#include <vector>

class Protokoll_Puffer {
public:
    struct Werte {
        std::vector<unsigned char> bytes;
        bool breit = false;
    };
    bool isEmpty() const { return w_.bytes.empty(); }

private:
    Werte w_;
};
