#include "platform/workbook.h"

namespace plat {

namespace {

class UnavailableWorkbooks final : public IWorkbookService {
 public:
  bool IsAvailable() const override { return false; }
  std::unique_ptr<IWorkbook> Open(const std::string&) override { return nullptr; }
  std::unique_ptr<IWorkbook> Create() override { return nullptr; }
};

}  // namespace

IWorkbookService& Workbooks() {
  static UnavailableWorkbooks service;
  return service;
}

}  // namespace plat
