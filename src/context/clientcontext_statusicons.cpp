// The image files of the status icons: the status-icon script's answer for the status and pass,
// else the built-in name; either answer is kept, so the script runs once per status, pass and
// element-icon choice.
#include <string>

#include "context/clientcontext.h"
#include "context/skilltablerows.h"

namespace {

// The jobs drawn with element icons in place of the skill icons of the weapon-element statuses.
bool IsElementIconJob(int32_t job) {
  return (job >= 4046 && job <= 4049) || (job >= 4225 && job <= 4227) || (job >= 4238 && job <= 4244);
}

}  // namespace

const char* CClientContext::LookUpStatusIcon(int32_t statusId, int32_t pass) {
  m_statusIcons.SetChoice(m_job, m_optionWord, IsElementIconJob(GetPlayerDisplayJob()));
  if (const char* const* kept = m_statusIcons.Find(statusId, pass, m_job, m_optionWord)) return *kept;
  const char* answer = "";
  if (CallLuaFunction(m_luaBridge.get(), "GetEFSTImgFileName", "dd>s", statusId, pass, &answer) && answer &&
      answer[0] != '\0') {
    const std::string copy(answer);
    return m_statusIcons.Keep(statusId, pass, nullptr, &copy);
  }
  return m_statusIcons.Keep(statusId, pass, FindStatusIconName(statusId, pass, m_statusIcons.ElementIcon()), nullptr);
}
