// Arbitrary bytes read as a base file: head, parameters, data and command sections, then the
// same bytes opened as a whole base from a file, as a users base and as a planning base. The reader must refuse what is not a base
// file with an exception and never read out of bounds.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/serialisation/BinaryFormatter.h"
#include "model/basefiles/FormatFichierBase.h"
#include "model/basefiles/ZudDatabaseFormatter.h"
#include "model/basefiles/ZurUriz.h"
#include "fuzz/LectureBaseQV.h"
#include "users/base/BaseUTIEssai_test.h"

namespace {

using namespace qv;

// A block that reads whatever its section holds.
class TDonneeFuzz : public TDonneeFichierBase {
public:
  std::string NomDonnee() const override { return "Cours"; }
  std::string NomClasseDonnee() const override { return "TDonneeFuzz"; }
  void EcrireContenu(IFormatter&) override {}
  TRef<IResultat> LireContenu(IFormatter& F, int64_t ATaille) override {
    std::string L(static_cast<size_t>(ATaille), '\0');
    F.LireBuffer(L.data(), ATaille);
    return nullptr;
  }
};

struct TContenuFuzz : IContenuFichierBase {
  void EcrireParametres(IFormatter&) override {}
  void LireParametres(IFormatter& F, int64_t ATaille) override { F.GetStream().SetPosition(F.GetStream().Position() + ATaille); }
  TDonneeFichierBase* ChercherDonnee(const std::string& ANom) override { return ANom == "Cours" ? &FDonnee : nullptr; }
  void LireCommande(IFormatter& F, int64_t) override { (void)F.LireString(); }
  TDonneeFuzz FDonnee;
};

void Lire(const TypeFormatFichierBase& AFormat, std::string_view AOctets) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  TFormatFichierBase LFormat(AFormat, *F, "fuzz");
  TContenuFuzz LContenu;
  try {
    LFormat.LireEntete();
    LFormat.LireParametres(LContenu);
    while (LFormat.DonneeSuivante()) LFormat.LireDonnee(LContenu);
    while (LFormat.CommandeSuivante()) LFormat.LireCommande(LContenu);
  } catch (const std::exception&) {
  }
  TypeVersion LVersion;
  TypeProduitVexorSystemes LProduit{};
  TypeInfosChiffrementBase LInfos;
  LFormat.LireVersionEtInfosChiffrement(LVersion, LProduit, LInfos);
}

// A base of one table, read from a file holding the bytes.
class TBaseFuzz : public TZurUriz {
public:
  TBaseFuzz() : TZurUriz(1, nullptr, 0, Application(), ".qvb", ListeZudFormatterClassQV()) {}

protected:
  void DeclarerZudDonnees() override { AjouterZudDonnee(std::make_unique<TDonneeFuzz>()); }

private:
  static TypeApplicationZurUriz Application() {
    TypeApplicationZurUriz L;
    L.VersionProduit.Numeros = {2100, 1, 0, 0};
    return L;
  }
};

void LireBase(std::string_view AOctets) {
  static const std::string LNom = "/tmp/qv_fuzz_base_" + std::to_string(::getpid()) + ".qvb";
  if (std::FILE* F = std::fopen(LNom.c_str(), "wb")) {
    const bool LEcrit = std::fwrite(AOctets.data(), 1, AOctets.size(), F) == AOctets.size();
    if (std::fclose(F) != 0 || !LEcrit) return;
  }
  std::unique_ptr<TBaseFuzz, TLibererObjet> LBase(Creer<TBaseFuzz>());
  try {
    TRef<IResultat> R;
    LBase->LireBaseDepuisFichiers(R, LNom, {GOF_LectureSeule});
  } catch (const std::exception&) {
  }
  LBase.reset();
  std::remove(LNom.c_str());
}

// The same bytes as a stream, and their head through each list of formatter classes.
void LireFlux(std::string_view AOctets) {
  TFluxMemoire LFlux(AOctets);
  std::unique_ptr<TBinaryFormatter, TLibererObjet> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  for (const TRef<IListeZudFormatterClass>& LListe : {ListeZudFormatterClassQV(), ListeZudFormatterClassBaseUtilisateurs()}) {
    TClasseZudFormatter LClasse = nullptr;
    TypeVersion LVersion;
    uint8_t LProduit = 0;
    TypeInfosChiffrementBase LInfos;
    LListe->TesterFormateur(*F, ".qvb", LClasse, LVersion, LProduit, LInfos);
  }
  std::unique_ptr<TBaseFuzz, TLibererObjet> LBase(Creer<TBaseFuzz>());
  try {
    TRef<IResultat> R;
    LBase->LireBaseDepuisStream(R, *F);
  } catch (const std::exception&) {
  }
}

// The same bytes as a users-base file, every stored table and the policy registered.
void LireBaseUtilisateurs(std::string_view AOctets) {
  static const std::string LNom = "/tmp/qv_fuzz_uti_" + std::to_string(::getpid()) + ".profils";
  if (std::FILE* F = std::fopen(LNom.c_str(), "wb")) {
    const bool LEcrit = std::fwrite(AOctets.data(), 1, AOctets.size(), F) == AOctets.size();
    if (std::fclose(F) != 0 || !LEcrit) return;
  }
  try {
    essai_uti::TBaseUTIEssai LBase;
    LBase.Lire(LNom);
  } catch (const std::exception&) {
  }
  std::remove(LNom.c_str());
}

// The first byte chooses a stored table of the users base and the version it is read for
// (its older layouts); the other bytes are that table's data.
void LireTableUtilisateurs(std::string_view AOctets) {
  if (AOctets.empty()) return;
  const auto& LCibles = essai_uti::CiblesTables();
  const auto LOctet = static_cast<uint8_t>(AOctets[0]);
  const essai_uti::TypeCibleTable& C = LCibles[(LOctet & 0x7F) % LCibles.size()];
  try {
    essai_uti::TBaseUTIEssai LBase;
    LBase.PreparerLecture(C.Version, (LOctet & 0x80) ? PVX_QV : PVX_KRT);
    if (TZudXi* L = LBase.B().Stockee(C.Table))
      essai_uti::LireTable(*L, TypeOctets(AOctets.begin() + 1, AOctets.end()));
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view L(reinterpret_cast<const char*>(AOctets), ATaille);
  Lire(KFormatBaseQv, L);
  Lire(KFormatBaseQvAnsi, L);
  Lire(KFormatBaseUtilisateurs, L);
  LireBase(L);
  LireFlux(L);
  LireBaseUtilisateurs(L);
  LireTableUtilisateurs(L);
  LireBaseQV(L);
  return 0;
}
