#include "base/serveur/UtilitaireParametresBaseQV.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "base/planning/BaseXiQV.h"
#include "core/base/Guid.h"
#include "core/base/ZipFile.h"

namespace qv {

namespace fs = std::filesystem;

namespace {

// The instance number of the transient bases read beside the published one.
constexpr int32_t KNumeroBaseTransitoire = 123;

// Reads AFichier into a transient base and hands it to ALecture; False on any failure.
bool LireBaseTransitoire(const std::string& AFichier, IInstanciateurBase& AInstanciateur,
                         const std::function<void(TBaseXiQV&)>& ALecture) {
  std::error_code E;
  if (AFichier.empty() || !fs::is_regular_file(AFichier, E)) return false;
  TBaseXi* LBaseXi = nullptr;
  TZurUriz* LZurUriz = nullptr;
  bool LLue = false;
  try {
    AInstanciateur.CreerBase(KNumeroBaseTransitoire, LBaseXi, LZurUriz);
    auto* LBaseQV = dynamic_cast<TBaseXiQV*>(LBaseXi);
    if (LZurUriz && LBaseQV) {
      TRef<IResultat> R;
      LZurUriz->LireBaseDepuisFichiers(R, AFichier, {GOF_LectureSeule});
      if (LZurUriz->EstChargee()) {
        ALecture(*LBaseQV);
        LLue = true;
      }
    }
  } catch (...) {
    LLue = false;
  }
  // The stored base goes first: it holds the tables' delegates.
  for (TObjet* L : {static_cast<TObjet*>(LZurUriz), static_cast<TObjet*>(LBaseXi)}) try {
      TObjet::Liberer(L);
    } catch (...) {
    }
  return LLue;
}

bool FinitPar(const std::string& ANom, const std::string& AExtension) {
  if (AExtension.empty() || ANom.size() < AExtension.size()) return false;
  return std::equal(AExtension.rbegin(), AExtension.rend(), ANom.rbegin(),
                    [](char A, char B) { return std::tolower(static_cast<unsigned char>(A)) == std::tolower(static_cast<unsigned char>(B)); });
}

// The card of an archive: its cache, else its first base entry read as a file. False when it
// has neither or cannot be read.
bool LireCarteDArchive(const std::string& AArchive, const std::string& AExtensionBase, std::string& ACarte,
                       IInstanciateurBase& AInstanciateur) {
  std::error_code E;
  if (!fs::is_regular_file(AArchive, E)) return false;
  try {
    std::unique_ptr<TVXZipFile, TLibererObjet> LZip(Creer<TVXZipFile>());
    LZip->OuvrirFichier(AArchive, TypeModeZip::Lecture);
    int32_t LBase = -1;
    for (int32_t I = 0; I < LZip->Nombre(); ++I) {
      const std::string LNom = LZip->NomDecode(I);
      if (LNom == KNomCarteIdentiteCache && LZip->Entete(I).TailleNonCompressee > 0 &&
          LZip->Entete(I).TailleNonCompressee <= KTailleMaxCarteIdentiteCache) {
        std::string L;
        LZip->Extraire(I, [&](const uint8_t* AOctets, size_t ATaille) {
          if (L.size() + ATaille > KTailleMaxCarteIdentiteCache) throw EErreurZip("Carte d'identité trop grande");
          L.append(reinterpret_cast<const char*>(AOctets), ATaille);
        });
        ACarte = L;
        return true;
      }
      if (LBase < 0 && FinitPar(LNom, AExtensionBase) && LNom.back() != '/') LBase = I;
    }
    if (LBase < 0) return false;
    const fs::path LTemporaire = fs::temp_directory_path() / (TGUID::Nouveau().EnChaine() + AExtensionBase);
    {
      std::unique_ptr<std::FILE, int (*)(std::FILE*)> F(std::fopen(LTemporaire.c_str(), "wb"), &std::fclose);
      if (!F) return false;
      LZip->Extraire(LBase, [&](const uint8_t* AOctets, size_t ATaille) {
        if (std::fwrite(AOctets, 1, ATaille, F.get()) != ATaille) throw EErreurZip("Extraction impossible");
      });
    }
    const bool LLue = TUtilitaireParametresBaseQV::VerifierCarteIdentiteDeFichier(LTemporaire.string(), ACarte, AInstanciateur);
    fs::remove(LTemporaire, E);
    return LLue;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::string TUtilitaireParametresBaseQV::CarteIdentiteDeFichier(const std::string& AFichier,
                                                               IInstanciateurBase& AInstanciateur) {
  std::string L;
  return VerifierCarteIdentiteDeFichier(AFichier, L, AInstanciateur) ? L : std::string();
}

std::string TUtilitaireParametresBaseQV::CarteIdentiteDArchive(const std::string& AArchive,
                                                              const std::string& AExtensionBase,
                                                              IInstanciateurBase& AInstanciateur) {
  std::string L;
  return VerifierCarteIdentiteDArchive(AArchive, AExtensionBase, L, AInstanciateur) ? L : std::string();
}

bool TUtilitaireParametresBaseQV::VerifierCarteIdentiteDeFichier(const std::string& AFichier, std::string& ACarte,
                                                                 IInstanciateurBase& AInstanciateur) {
  return LireBaseTransitoire(AFichier, AInstanciateur, [&](TBaseXiQV& B) { ACarte = B.CarteIdentiteBase(); });
}

bool TUtilitaireParametresBaseQV::VerifierCarteIdentiteDArchive(const std::string& AArchive,
                                                                const std::string& AExtensionBase, std::string& ACarte,
                                                                IInstanciateurBase& AInstanciateur) {
  return LireCarteDArchive(AArchive, AExtensionBase, ACarte, AInstanciateur);
}

bool TUtilitaireParametresBaseQV::LireGrilleDeFichier(const std::string& AFichier,
                                                     TypeParametresGrilleNouvelleBase& AGrille,
                                                     IInstanciateurBase& AInstanciateur) {
  AGrille.InitSelonPays();
  TypeParametresGrilleNouvelleBase L = AGrille;
  if (!LireBaseTransitoire(AFichier, AInstanciateur, [&](TBaseXiQV& B) {
        TParametresTemps& T = *B.FParametresTemps;
        L.Init(T.GetPremierLundiDeLAnnee(), T.JoursOuvres().Valeur(), static_cast<uint32_t>(T.GetPlacesParJour()),
               static_cast<uint32_t>(T.GetHeuresParJour()), static_cast<uint32_t>(T.GetNombreSemaines()),
               T.GetDureeSequence());
      }))
    return false;
  AGrille = L;
  return true;
}

}  // namespace qv
