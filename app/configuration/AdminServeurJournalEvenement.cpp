#include "app/configuration/AdminServeurJournalEvenement.h"

#include <sys/time.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "core/base/Exceptions.h"
#include "core/serialisation/DocumentXml.h"
#include "platform/RemplacementFichier.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// A journal larger than this is not read whole into memory: a new one is started beside it.
constexpr std::uintmax_t KTailleMaximale = 64u << 20;

std::unique_ptr<TDocumentXml> ChargerJournal(const std::string& AFichier) {
  std::error_code E;
  const std::uintmax_t LTaille = fs::file_size(AFichier, E);
  if (!E && LTaille <= KTailleMaximale) {
    std::ifstream F(AFichier, std::ios::binary);
    try {
      std::unique_ptr<TDocumentXml> L = TDocumentXml::Charger(std::string{std::istreambuf_iterator<char>(F), {}});
      if (L->Racine().Nom() == "ROOT") return L;
    } catch (const Exception&) {
    }
    // An unreadable journal is kept aside rather than lost.
    fs::rename(AFichier, AFichier + ".illisible", E);
  }
  auto L = std::make_unique<TDocumentXml>("ROOT");
  L->Racine().AjouterElement("JOURNAUXPRECEDENTS").SetAttribut("INDICEMAX", "0");
  return L;
}

}  // namespace

std::string DateLocaleXml() {
  timeval T{};
  ::gettimeofday(&T, nullptr);
  std::tm L{};
  localtime_r(&T.tv_sec, &L);
  std::string LTexte = fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}.{:03d}", L.tm_year + 1900, L.tm_mon + 1,
                                   L.tm_mday, L.tm_hour, L.tm_min, L.tm_sec, static_cast<int>(T.tv_usec / 1000));
  const long LDecalage = L.tm_gmtoff / 60;
  if (LDecalage == 0) return LTexte + "Z";
  return LTexte + fmt::format("{}{:02d}:{:02d}", LDecalage > 0 ? "+" : "-", std::labs(LDecalage) / 60, std::labs(LDecalage) % 60);
}

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const std::string& ADossier)
    : TAvecInterfaces(true), FFichier((fs::path(ADossier) / "JournalOperations" / "JournalOperations.xml").string()) {}

void TAdminServeurJournalEvenement::AjouterEvenement(const std::vector<std::string>& ACategories, int32_t AStatut,
                                                     const std::string& AMessage) {
  fs::create_directories(fs::path(FFichier).parent_path());
  const platform::TVerrouFichier LVerrou(FFichier + ".verrou");
  std::unique_ptr<TDocumentXml> LDocument = ChargerJournal(FFichier);
  std::optional<TElementXml> LEvenements;
  for (const TElementXml& E : LDocument->Racine().Elements())
    if (E.Nom() == "EVENTS") LEvenements = E;
  if (!LEvenements) LEvenements = LDocument->Racine().AjouterElement("EVENTS");
  TElementXml LEvenement = LEvenements->AjouterElement("EVENT");
  for (const std::string& C : ACategories) LEvenement.AjouterElement("CATEGORIE").SetTexte(C);
  LEvenement.AjouterElement("STATUT").SetTexte(std::to_string(AStatut));
  LEvenement.AjouterElement("MESSAGE").SetTexte(AMessage);
  LEvenement.AjouterElement("DATE").SetTexte(DateLocaleXml());
  platform::RemplacerFichierSurement(FFichier, LDocument->EnTexte(), 0600);
}

}  // namespace qv
