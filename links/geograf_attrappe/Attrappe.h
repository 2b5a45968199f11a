#pragma once
// The client library's entry points, as the link looks them up by name
// (links/GG_Link.cpp): C names, seen outside the library.
#include <cstdint>

extern "C" {
__attribute__((visibility("default"))) int32_t oli_client_start(const char* job);
__attribute__((visibility("default"))) void oli_set_clienthwnd(int32_t window);
__attribute__((visibility("default"))) void oli_set_foreground();
__attribute__((visibility("default"))) int32_t oli_alloc_object();
__attribute__((visibility("default"))) void oli_append_attr(int32_t object, const char* name, const char* value);
__attribute__((visibility("default"))) int32_t oli_send(int32_t object);
__attribute__((visibility("default"))) void oli_value2(int32_t object, const char* name, char* buffer, int32_t size);
__attribute__((visibility("default"))) void oli_free_object(int32_t object);
__attribute__((visibility("default"))) void oli_client_end();
__attribute__((visibility("default"))) int32_t oli_test_verbindung();
}
