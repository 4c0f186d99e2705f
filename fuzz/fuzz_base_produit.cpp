// Bytes read as one parameter block or one article of a course table of the planning base:
// the first byte picks the stored form, the second the version of the base being read, the
// rest is the block or the stored record. A read may fail; it must never crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "base/serveur/BaseQVEssai_test.h"

namespace {

using namespace qv;

const char* const KBlocs[] = {"CFG", "Competences", "INDISPO", "ModifTraduction", "Notation", "PROPRIETES",
                              "STPR",  "TPS",         "LIBH",    "DP",              "LIBS",     "SIT"};
const char* const KTables[] = {"COURS", "COUTHORAIRE", "CURSUS"};
const std::vector<uint32_t> KVersions[] = {{2020, 0, 2}, {2020, 5, 0}, {2021, 0}, {2021, 0, 0}, {2022, 0, 0},
                                           {2023, 0, 0}, {2023, 0, 1}, {2024, 1, 0, 0}};

void Lire(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 2) return;
  const size_t LNombreFormes = std::size(KBlocs) + std::size(KTables);
  const size_t LForme = AOctets[0] % LNombreFormes;
  const std::vector<uint32_t>& LVersion = KVersions[AOctets[1] % std::size(KVersions)];
  const std::string LReste(reinterpret_cast<const char*>(AOctets + 2), ATaille - 2);
  essai_serveur::TBaseQVEssai B;
  B.B().PreparerConvertisseurs(TypeVersion::Create(LVersion), true);
  TFluxMemoire LFlux(LReste);
  essai_serveur::TPtr<TBinaryFormatter> F(Creer<TBinaryFormatter>(TEncodage::UTF8(), &LFlux, false));
  try {
    if (LForme < std::size(KBlocs)) {
      B.B().ZudParametres(KBlocs[LForme])->Lire(*F);
      return;
    }
    const std::string LNom = KTables[LForme - std::size(KBlocs)];
    for (TZudXi* Z : B.B().ZudTables()) {
      if (!Z || Z->Nom() != LNom) continue;
      TConteneurParametre& LStocke = Z->Conteneur();
      Z->Serialisateur().RazValeur(LStocke.AdresseValeur(), true);
      Z->LireArticleStocke(*F, TypeClasseFormatSerialisation{}, LStocke);
      TBufferTmpXi LArticle(Z->Table()->Xi());
      Z->ConvertirDepuisStocke(LStocke.AdresseValeur(), LArticle.Get(), 0);
    }
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  Lire(AOctets, ATaille);
  return 0;
}
