// Arbitrary bytes read as a base file: head, parameters, data and command sections. The
// reader must refuse what is not a base file with an exception and never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/serialisation/BinaryFormatter.h"
#include "model/basefiles/FormatFichierBase.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view L(reinterpret_cast<const char*>(AOctets), ATaille);
  Lire(KFormatBaseQv, L);
  Lire(KFormatBaseQvAnsi, L);
  return 0;
}
