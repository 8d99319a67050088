#pragma once
// How a service request is sent. The sender compares the value's name ("POST" or "GET").
#include <string>

namespace marblix {

enum class HttpMehod : int { POST = 0, GET = 1 };

inline std::string MethodName(HttpMehod method_) { return method_ == HttpMehod::GET ? "GET" : "POST"; }

}  // namespace marblix
