#include "model/records/DbgXi.h"

#include "core/base/Formater.h"

namespace qv {

namespace {
std::string Joindre(const std::vector<std::string>& AValeurs) {
  std::string L;
  for (const std::string& V : AValeurs) {
    for (char C : V) {
      if (C == ';' || C == '\\') L += '\\';
      L += C;
    }
    L += ';';
  }
  return L;
}
}  // namespace

std::vector<std::vector<std::string>> TDbgXi::ContenusArticles(const TCustomXi& AXi, TypeNumeros ANumeros) {
  std::vector<std::vector<std::string>> L;
  try {
    for (uint32_t N : ANumeros) {
      std::vector<std::string> LLigne{std::to_string(N)};
      const void* C = TCustomXi::ContenuDeNumero(&AXi, N);
      const std::vector<std::string> LValeurs =
          C ? AXi.InfosChamps().StrContenuSimple(C, mfStd) : AXi.InfosChamps().ContenuInexistant(mfStd);
      LLigne.insert(LLigne.end(), LValeurs.begin(), LValeurs.end());
      L.push_back(std::move(LLigne));
    }
  } catch (const std::exception&) {
  }
  return L;
}

std::string TDbgXi::EvaluationNomsChamps(const TCustomXi& AXi) { return Joindre(AXi.NomsChampsArticle()); }

std::string TDbgXi::EvaluationIndex(TCustomXi& AXi, TIndexXi* AIndex, int32_t APremier, int32_t ANombre) {
  TIndexXi& LIndex = AIndex ? *AIndex : AXi.IndexCreation();
  std::vector<uint32_t> LNumeros;
  for (int32_t R = APremier; R < APremier + ANombre; ++R)
    if (const uint32_t N = LIndex.NiemeNumero(R)) LNumeros.push_back(N);
  std::string L;
  for (const auto& LLigne : ContenusArticles(AXi, LNumeros)) L += Joindre(LLigne) + "\r\n";
  return L;
}

std::string TDbgXi::TestNumeroArticle(const TCustomXi& AXi, uint32_t ANumero) {
  const uint32_t R = ANumero - AXi.TranslationNum();
  const uint32_t LTaille = AXi.NombreArticles() + static_cast<uint32_t>(AXi.TableauTrous().Count());
  if (ANumero <= AXi.TranslationNum() || R > LTaille)
    return Formater("Test NumeroArticle KO : AXi.FTranslationNum = %d - AXi.FNombreArticles %d - AXi.FTableauTrous.Count %d",
                    {AXi.TranslationNum(), AXi.NombreArticles(), AXi.TableauTrous().Count()});
  const TArticleXi_* LArticle = AXi.ArticleDeNumero(ANumero, mlNil);
  std::string L = Formater("Test NumeroArticle OK : FItems Assigné ? = %d", {LArticle ? 1 : 0});
  if (LArticle)
    L += "\r\n" + Formater("Test Assigned AXi.GetPtrContenu(LArticleXi) = %d", {ContenuArticle(LArticle) ? 1 : 0});
  return L;
}

const void* TDbgXi::DebugGetPtrContenuArticle_(const TCustomXi* AXi, uint32_t ANumero, std::vector<std::string>& ALignes) {
  ALignes.push_back("DebugGetPtrContenuArticle_");
  if (!AXi) {
    ALignes.push_back("AXi = NIL");
    return nullptr;
  }
  const TArticleXi_* LArticle = AXi->ArticleDeNumero(ANumero, mlNil);
  if (LArticle) return ContenuArticle(LArticle);
  ALignes.push_back("[DebugGetPtrContenuArticle_] LArticleXi = NIL");
  ALignes.push_back(TestNumeroArticle(*AXi, ANumero));
  return nullptr;
}

void TDbgXi::TracerContenuTable(const TCustomXi& AXi, std::vector<std::string>& ALignes,
                                const std::function<std::string(const void*)>& ATexte) {
  ALignes.push_back("Trace du contenu de la table");
  const uint32_t LTaille = AXi.NombreArticles() + static_cast<uint32_t>(AXi.TableauTrous().Count());
  for (uint32_t N = AXi.TranslationNum() + 1; N <= AXi.TranslationNum() + LTaille; ++N) {
    const void* C = TCustomXi::ContenuDeNumero(&AXi, N);
    ALignes.push_back(C ? Formater("Numero %d = %s", {N, ATexte(C)}) : Formater("Numero %d = NIL", {N}));
  }
}

}  // namespace qv
