// Small value utilities.
#include "model/domains/UtilitairesValeurs.h"

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>

#include "core/base/Formater.h"
#include "core/base/Chaines.h"

namespace qv {

std::string NomTypeOperation(TypeOperation AOperation) {
  static constexpr const char* KNoms[] = {"cNotifGenerique",         "cNotifAvantCreation",    "cNotifApresCreation",
                                          "cNotifAvantModification", "cNotifApresModification", "cNotifAvantSuppression",
                                          "cNotifApresSuppression"};
  return AOperation <= cNotifApresSuppression ? KNoms[AOperation] : "";
}

std::string LibelleOperationBase(TypeIBOperation AOperation, std::string_view ATexteA, std::string_view ATexteB) {
  switch (AOperation) {
    case IBO_NonDefini: return "Opération inconnue";
    case IBO_Creation: return Formater("Création de la base (%0:s)", {ATexteB});
    case IBO_CreationDepuisAncienneBase: return Formater("Création de la base à partir d'une ancienne base (%0:s)", {ATexteB});
    case IBO_ConversionFormatBase:
      return Formater("Conversion de la base suite à une mise à jour (de %0:s vers %1:s)", {ATexteA, ATexteB});
    case IBO_ConversionGrilleHoraire: return "Modification des paramètres de la grille horaire";
    case IBO_ChangementPremiereDate: return "Changement du premier jour de la base";
    case IBO_ModificationNombreSemaines: return "Changement du nombre de semaines de l'année";
    case IBO_ImportNotationPrecedente: return "Récupération des devoirs et notes d'une ancienne base pour continuer la notation";
    case IBO_ImportSuiviPluriannuel: return "Récupération des moyennes et ECTS d'une ancienne base pour le suivi pluriannuel";
    case IBO_ImportAutreDonnees: return "Récupération des données d'une autre base";
    case IBO_ImportNotationMultiAnnee: return "Récupération de la notation pour le bulletin multiannée";
    case IBO_ConversionFormatBaseDepuisAncienneBase: return Formater("Conversion de la base (de %0:s vers %1:s)", {ATexteA, ATexteB});
  }
  return {};
}

std::string_view ExtensionSauvegarde(int AGenre) {
  static constexpr std::string_view KExtensions[] = {".arch", ".arch.zip", ".archs", ".sauv", ".sauv.zip", ".sauvs"};
  return AGenre >= 0 && AGenre < 6 ? KExtensions[AGenre] : std::string_view();
}

namespace {
std::string ChiffreRomain(int AChiffre, char AUn, char ACinq, char ADix) {
  if (AChiffre <= 0 || AChiffre > 9) return {};
  if (AChiffre <= 3) return std::string(AChiffre, AUn);
  if (AChiffre == 4) return {AUn, ACinq};
  if (AChiffre <= 8) return ACinq + std::string(AChiffre - 5, AUn);
  return {AUn, ADix};
}
}  // namespace

std::string TNumerotation::IntToTypeNumerotation(int32_t AValeur, int32_t AFormat) {
  switch (AFormat) {
    case 0:
      return std::to_string(AValeur);
    case 1: {
      if (AValeur == 0) return {};
      std::string LTexte;
      int32_t V = AValeur & 0xFFFF;
      if (V == 0) return {};  // 65536 and its multiples: no letters (and no endless loop)
      do {
        const int32_t R = V % 26;
        if (R > 0) {
          LTexte.insert(LTexte.begin(), static_cast<char>('A' + R - 1));
          V -= R;
        } else {
          LTexte.insert(LTexte.begin(), 'Z');
          V -= 26;
        }
        V /= 26;
      } while (V != 0);
      return LTexte;
    }
    case 2: {
      if (AValeur <= 0) return {};
      const int32_t LCentaines = AValeur / 100, LReste = AValeur % 100;
      return (LCentaines < 10 ? ChiffreRomain(LCentaines, 'C', 'D', 'M') : std::string()) + ChiffreRomain(LReste / 10, 'X', 'L', 'C') +
             ChiffreRomain(LReste % 10, 'I', 'V', 'X');
    }
    default:
      return {};
  }
}

std::string TUtilitaireDate::GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee) {
  if (!AAvecChiffre) return AAvecAnnee ? "dd mmm yy" : "dd mmm";
  const std::string S = "\"" + std::string(1, ParametresDates().SeparateurDate) + "\"";
  return "dd" + S + "mm" + (AAvecAnnee ? S + "yy" : "");
}

void FormatsSaisieDate(std::string& AMotif, std::string& AMasque, std::string& AModeleVide) {
  // The locale's short date format is day, month, year ("DD/MM/YYYY").
  const std::string LFormatCourt = "DD/MM/YYYY";
  const size_t D = LFormatCourt.find('D'), M = LFormatCourt.find('M'), Y = LFormatCourt.find('Y');
  const std::string S(1, ParametresDates().SeparateurDate);
  if (Y < M && M < D) {
    AMotif = "yyyy" + S + "mm" + S + "dd";
    AMasque = "!0000\\" + S + "90\\" + S + "90;1;0";
    AModeleVide = "0000" + S + "00" + S + "00";
    return;
  }
  AMasque = "!90\\" + S + "90\\" + S + "0000;1;0";
  AModeleVide = "00" + S + "00" + S + "0000";
  AMotif = D < M && M < Y ? "dd" + S + "mm" + S + "yyyy" : "mm" + S + "dd" + S + "yyyy";
}

std::string TMethodesConversionChaine::DecodeTexte(std::string& ATexte, std::string_view ASeparateur) {
  if (ASeparateur.empty()) return ATexte;
  const size_t P = ATexte.find(ASeparateur);
  if (P == std::string::npos) {
    std::string LTout;
    LTout.swap(ATexte);
    return LTout;
  }
  std::string LAvant = ATexte.substr(0, P);
  ATexte.erase(0, P + ASeparateur.size());
  return LAvant;
}

void AjouterAvecSeparateur(std::string& ATexte, std::string_view AAjout, std::string_view ASeparateur) {
  if (AAjout.empty()) return;
  if (!ATexte.empty()) ATexte += ASeparateur;
  ATexte += AAjout;
}

std::string TUtilitaireTelephone::StrTelephoneToNumeroTelephone(std::string_view ATexte) {
  std::string LNumero;
  for (char C : Rogner(ATexte))
    if (C != ' ' && C != '.' && C != '/' && C != '-') LNumero += C;
  return LNumero;
}

bool& TUtilitaireQV_Entreprise::SiretSansGroupement() {
  static bool LSansGroupement = false;
  return LSansGroupement;
}

std::string TUtilitaireQV_Entreprise::FormatSiret(std::string_view ATexte) {
  std::string L;
  for (char C : ATexte)
    if (C != ' ') L += C;
  if (SiretSansGroupement() || L.size() != 14) return L;
  return L.substr(0, 3) + " " + L.substr(3, 3) + " " + L.substr(6, 3) + " " + L.substr(9, 5);
}

std::string EntierAvecSeparateurMilliers(int64_t AValeur) {
  // The magnitude is taken unsigned, so the smallest Int64 is written like any other.
  const uint64_t LMagnitude = AValeur < 0 ? 0 - static_cast<uint64_t>(AValeur) : static_cast<uint64_t>(AValeur);
  const std::string LChiffres = std::to_string(LMagnitude);
  const std::string& LSeparateur = FormatSettingsParDefaut().ThousandSeparator;
  std::string LTexte;
  for (size_t I = 0; I < LChiffres.size(); ++I) {
    if (I > 0 && (LChiffres.size() - I) % 3 == 0) LTexte += LSeparateur;
    LTexte += LChiffres[I];
  }
  return AValeur < 0 ? "-" + LTexte : LTexte;
}

std::string NomFichierHorodate(std::string_view ANomFichier, int AGenre, TDateTime AMaintenant) {
  const size_t LPoint = ANomFichier.rfind('.');
  const size_t LBarre = ANomFichier.find_last_of("/\\");
  const std::string_view LNom =
      LPoint != std::string_view::npos && (LBarre == std::string_view::npos || LPoint > LBarre) ? ANomFichier.substr(0, LPoint) : ANomFichier;
  int Y, M, D;
  DecoderDate(AMaintenant, Y, M, D);
  const auto LMinutes = static_cast<int64_t>(std::floor((AMaintenant - std::floor(AMaintenant)) * 1440 + 1e-6));
  return Formater("%0:s_%1:.4d%2:.2d%3:.2d_%4:.2d%5:s%6:.2d%7:s",
                  {LNom, Y, M, D, LMinutes / 60, "h", LMinutes % 60, ExtensionSauvegarde(AGenre)});
}

std::string NomFichierHorodate(std::string_view ANomFichier, int AGenre) { return NomFichierHorodate(ANomFichier, AGenre, Maintenant()); }

bool LireNomFichierHorodate(std::string_view ANomFichier, int AGenre, std::string& ABase, std::string& AHorodatage, TDateTime& ADate) {
  const std::string_view LExtension = ExtensionSauvegarde(AGenre);
  if (LExtension.empty() || !ANomFichier.ends_with(LExtension)) return false;
  const std::string_view LNom = ANomFichier.substr(0, ANomFichier.size() - LExtension.size());
  if (LNom.size() <= 15) return false;
  const std::string_view LTampon = LNom.substr(LNom.size() - 15);
  // _[1-9][0-9][0-9][0-9][0-1][0-9][0-3][0-9]_[0-2][0-9]h[0-5][0-9]
  static constexpr const char* KBornes[] = {"_", "19", "09", "09", "09", "01", "09", "03", "09", "_", "02", "09", "h", "05", "09"};
  for (size_t I = 0; I < 15; ++I) {
    const char* B = KBornes[I];
    const char C = LTampon[I];
    if (B[1] == '\0' ? C != B[0] : (C < B[0] || C > B[1])) return false;
  }
  const auto LNombre = [&](size_t P, size_t N) { return LireEntier(LTampon.substr(P, N)).value_or(-1); };
  const int Y = LNombre(1, 4), M = LNombre(5, 2), D = LNombre(7, 2), H = LNombre(10, 2), Mi = LNombre(13, 2);
  TDateTime LJour;
  if (H > 23 || Mi > 59 || !EssayerEncoderDate(Y, M, D, LJour)) return false;
  ABase = std::string(LNom.substr(0, LNom.size() - 15));
  AHorodatage = std::string(LTampon);
  ADate = LJour + (H * 60 + Mi) / 1440.0;
  return true;
}

bool EstMembreAdministrateurs() { return geteuid() == 0; }

bool ProcessusExiste(pid_t AProcessus) {
  if (AProcessus == getpid()) return true;
  if (AProcessus <= 0) return false;
  return kill(AProcessus, 0) == 0 || errno != ESRCH;
}

std::string AdresseEnHexa(const void* AAdresse) {
  return Formater("%.16x", {static_cast<uint64_t>(reinterpret_cast<uintptr_t>(AAdresse))});
}

std::string AdresseEnTexte(const void* AAdresse, bool AAvecHexa) {
  Dl_info LInfo{};
  if (AAdresse && dladdr(AAdresse, &LInfo) != 0 && LInfo.dli_fname && LInfo.dli_fbase) {
    std::string_view LFichier = LInfo.dli_fname;
    const size_t LBarre = LFichier.rfind('/');
    if (LBarre != std::string_view::npos) LFichier.remove_prefix(LBarre + 1);
    const auto LDecalage = static_cast<uint64_t>(static_cast<const char*>(AAdresse) - static_cast<const char*>(LInfo.dli_fbase));
    return Formater("%s+%x", {LFichier, LDecalage});
  }
  return AAvecHexa ? AdresseEnHexa(AAdresse) : std::string();
}

}  // namespace qv
