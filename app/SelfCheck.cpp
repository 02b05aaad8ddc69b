/*
 * Prints a heading and then one labelled line for each sample value to standard output. Nothing is
 * compared with an expected text, so the lines are for reading and cannot fail the run.
 */
#include "app/SelfCheck.hpp"

#include <cstdio>
#include <string>

#include "External/Services/Utils/Runtime/Duration.hpp"
#include "External/Services/Utils/Runtime/Functional/Either.hpp"
#include "External/Services/Utils/Runtime/Functional/Option.hpp"
#include "External/Services/Utils/Runtime/Functional/Percentage.hpp"
#include "External/Services/Utils/Runtime/Functional/Try.hpp"
#include "support/Exceptions.hpp"
#include "support/Format.hpp"

namespace PlayHouse {
namespace {

// Pads the label to 26 columns so that the texts line up; a longer label is printed whole and
// pushes its text to the right.
void Line(const char* label, const std::string& text) { std::printf("  %-26s %s\n", label, text.c_str()); }

}  // namespace

void PrintSelfCheck() {
  using namespace Quillon::Services::Functional;
  using Fablet::core::functional::Try;
  std::puts("Utility layer self-check:");
  Line("Option<>::Some(5)", Option<>::Some(5).ToString());
  Line("Option<int>::None", Option<int>::None.ToString());
  Line("None | Some(2)", (Option<int>::None | Option<>::Some(2)).ToString());
  Line("Either left", Either<std::string, int>(std::string("no")).ToString());
  Line("Either right", Either<std::string, int>(3).ToString());
  Line("Try success", Try<float>(1.5f).ToString());
  // The exception is handed over as a value, not thrown, so the check carries on to the next line.
  Line("Try error", Try<int>::Failed(Support::ExceptionRef::Make<Support::InvalidOperationException>("boom"))
                        .ToString());
  // The division is done in floats; with whole numbers 1 / 3 would be 0.
  Line("Percentage(1/3)", Percentage(1.0f / 3.0f).ToString());
  Line("Duration(90.5 s)", Duration(90.5f).ToString());
  Line("Format", Support::Format("{0:F2} {1:X2} {2}", 0.125f, 255, true));
  std::fflush(stdout);  // the engine console writes to standard error
}

}  // namespace PlayHouse
