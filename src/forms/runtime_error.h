#pragma once
// Run-time errors and the end of the program, as the window runtime sees them.
#include <stdexcept>
#include <string>

namespace forms {

// A run-time error with the number and text that the program shows for it.
struct RuntimeError : std::runtime_error {
    RuntimeError(int number, std::string description)
        : std::runtime_error(description), number(number), description(std::move(description)) {}
    int number;
    std::string description;
};

// The error numbers and texts the program raises or reports.
namespace err {
inline RuntimeError InvalidProcedureCall() { return {5, "Invalid procedure call or argument"}; }
inline RuntimeError FileNotFound() { return {53, "File not found"}; }
inline RuntimeError FileAlreadyExists() { return {58, "File already exists"}; }
inline RuntimeError InputPastEndOfFile() { return {62, "Input past end of file"}; }
inline RuntimeError PermissionDenied() { return {70, "Permission denied"}; }
inline RuntimeError PathFileAccessError() { return {75, "Path/File access error"}; }
inline RuntimeError PathNotFound() { return {76, "Path not found"}; }
inline RuntimeError InvalidPropertyValue() { return {380, "Invalid property value"}; }
inline RuntimeError InvalidPicture() { return {481, "Invalid picture"}; }
}  // namespace err

// Thrown by App::End. Deliberately not an std::exception: error traps never catch it.
struct ProgramEnd {};

}  // namespace forms
