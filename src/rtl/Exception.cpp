/*
 * Builds exceptions that carry a UTF-16 message together with its UTF-8 bytes, which what()
 * returns, and optionally the exception that caused them. The cause is given as a
 * std::exception_ptr, rethrown once at construction and turned into a shared Exception.
 * BaseException can then walk the chain, and DisplayMessage can read it, without the original
 * object.
 */
#include "rtl/Exception.h"

#include "rtl/Utf.h"

namespace {

std::shared_ptr<const Exception> ToInner(std::exception_ptr inner) {
  if (!inner) return nullptr;
  try {
    std::rethrow_exception(inner);
  } catch (const Exception& e) {
    // Keep the caught object alive through a copy of the pointer's target.
    return std::shared_ptr<const Exception>(std::make_shared<Exception>(e));
  } catch (const std::bad_alloc&) {
    return std::make_shared<EOutOfMemory>();
  } catch (const std::exception& e) {
    return std::make_shared<Exception>(Utf8ToString(e.what()));
  } catch (...) {
    return std::make_shared<Exception>(String());
  }
}

}  // namespace

Exception::Exception(String message) : message_(std::move(message)), utf8_(StringToUtf8(message_)) {}

Exception::Exception(String message, std::exception_ptr inner) : Exception(std::move(message)) {
  inner_ = ToInner(inner);
}

const Exception* Exception::InnerException() const { return inner_.get(); }

const Exception& Exception::BaseException() const {
  const Exception* e = this;
  while (e->InnerException()) e = e->InnerException();
  return *e;
}

EOutOfMemory::EOutOfMemory() : Exception(u"Out of memory") {}

String DisplayMessage(const Exception& e) {
  String message = e.BaseException().Message();
  if (message.empty()) message = e.Message();
  // For example, "Not found" gains a dot because 'd' comes after '.', while "Done!" and "(x)" stay
  // as they are because '!' and ')' come before it.
  if (!message.empty() && message.back() > u'.') message.push_back(u'.');
  return message;
}
