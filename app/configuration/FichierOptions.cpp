#include "app/configuration/FichierOptions.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/base/Chaines.h"
#include "core/base/vocabulary/OptionsCommunProduits.h"
#include "core/serialisation/DocumentXml.h"

namespace qv {

namespace {

struct TypeInterrupteur {
  const char* Nom;
  bool TypeOptionsCommunProduits::*Champ;
};

constexpr TypeInterrupteur KInterrupteurs[] = {
    {"ActiverDelegationsAuthentificationItalien", &TypeOptionsCommunProduits::ActiverDelegationsAuthentificationItalien},
    {"ActiverTraceBlacklistage", &TypeOptionsCommunProduits::ActiverTraceBlacklistage},
    {"AideEnLigneTest", &TypeOptionsCommunProduits::AideEnLigneTest},
    {"autoriserlancementserveursansservicent", &TypeOptionsCommunProduits::autoriserlancementserveursansservicent},
    {"BackupAutoActif", &TypeOptionsCommunProduits::BackupAutoActif},
    {"CreerUneCopieDesParamsUsrAuFormatXML", &TypeOptionsCommunProduits::CreerUneCopieDesParamsUsrAuFormatXML},
    {"debug", &TypeOptionsCommunProduits::debug},
    {"ModeDemoServeurHTTP", &TypeOptionsCommunProduits::ModeDemoServeurHTTP},
    {"MontrerErreurCalculMoyenne", &TypeOptionsCommunProduits::MontrerErreurCalculMoyenne},
    {"NotificationsTest", &TypeOptionsCommunProduits::NotificationsTest},
    {"SimulerMajDisponible", &TypeOptionsCommunProduits::SimulerMajDisponible},
    {"TracesSessionsUtilisateurs", &TypeOptionsCommunProduits::TracesSessionsUtilisateurs},
    {"VerifRegistreMenuVexor", &TypeOptionsCommunProduits::VerifRegistreMenuVexor},
};

// "0" is false, any other integer true, and the words true and false in any case.
bool LireBooleen(const std::string& ATexte, bool& AValeur) {
  const std::string L = EnMajuscules(ATexte);
  if (L == "TRUE" || L == "FALSE") {
    AValeur = L == "TRUE";
    return true;
  }
  if (ATexte.empty()) return false;
  size_t I = ATexte[0] == '-' || ATexte[0] == '+' ? 1 : 0;
  if (I == ATexte.size()) return false;
  bool LZero = true;
  for (; I < ATexte.size(); ++I) {
    if (ATexte[I] < '0' || ATexte[I] > '9') return false;
    LZero = LZero && ATexte[I] == '0';
  }
  AValeur = !LZero;
  return true;
}

// Files past this size are no option file of ours.
constexpr std::uintmax_t KTailleMax = 4u << 20;

}  // namespace

bool ChargerOptionsCommunProduits(const std::string& AFichier) {
  std::error_code E;
  if (!std::filesystem::is_regular_file(AFichier, E)) return false;
  std::unique_ptr<TDocumentXml> LDocument;
  try {
    if (std::filesystem::file_size(AFichier, E) > KTailleMax) throw Exception("trop grand");
    std::ifstream F(AFichier, std::ios::binary);
    LDocument = TDocumentXml::Charger(std::string{std::istreambuf_iterator<char>(F), {}});
  } catch (const std::exception&) {
    std::filesystem::remove(AFichier, E);
    return false;
  }
  for (const TElementXml& LElement : LDocument->Racine().Elements()) {
    const std::string LNom = LElement.GetAttribut("nom");
    for (const TypeInterrupteur& I : KInterrupteurs) {
      if (LNom != I.Nom) continue;
      bool LValeur = false;
      if (LElement.Nom() != "Boolean" || !LireBooleen(LElement.GetAttribut("val"), LValeur)) {
        std::filesystem::remove(AFichier, E);
        return false;
      }
      GOptionsCommunProduits.*I.Champ = LValeur;
    }
  }
  return true;
}

}  // namespace qv
