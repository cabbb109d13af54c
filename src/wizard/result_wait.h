#pragma once
// The waits on the utility scripts' result files sleep until the file's directory changes; they
// test the file again after this many milliseconds all the same, should a change go unnoticed.

namespace wizard {

constexpr int kRetestMs = 250;

}  // namespace wizard
