#include "web/http/TraitementRequeteHttp.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "web/http/TypesMIME.h"

namespace qv {
namespace {

class TFiltreEssai : public TFiltreTraitementRequeteHttp {
public:
  TFiltreEssai() : TFiltreTraitementRequeteHttp(GRH_Get) {}

protected:
  bool EstConcernePar(TEchangeConnexionHttp&, const std::string& AUrl) override { return AUrl == "/a"; }
};

// Starts an answer, then fails or not.
class TTraitementEssai : public TTraitementRequeteHttp {
public:
  bool Echouer = false;

protected:
  void ComposerReponse(TEchangeConnexionHttp& AEchange) override {
    AEchange.SetTypeContenu("application/zip");
    AEchange.SetFluxReponse(Creer<TFluxMemoire>("moitié"));
    if (Echouer) throw std::runtime_error("/srv/secret introuvable");
  }
};

std::string Corps(const TEchangeConnexionHttp& AEchange) {
  return static_cast<const TFluxMemoire*>(AEchange.FluxReponse())->EnChaine();
}

TEST(TraitementRequeteHttp, FiltreParVerbePuisChemin) {
  TFiltreEssai LFiltre;
  TEchangeConnexionHttp LGet(GRH_Get, "/a"), LPost(GRH_Post, "/a"), LAutre(GRH_Get, "/b");
  EXPECT_TRUE(LFiltre.Accepte(LGet));
  EXPECT_FALSE(LFiltre.Accepte(LPost));
  EXPECT_FALSE(LFiltre.Accepte(LAutre));
}

TEST(TraitementRequeteHttp, EchecRepondParLaPageDErreurSansLaReponseCommencee) {
  TTraitementEssai LTraitement;
  LTraitement.Echouer = true;
  TEchangeConnexionHttp LEchange(GRH_Get, "/a");
  LTraitement.Traiter(LEchange);
  EXPECT_EQ(LEchange.Statut(), 500);
  EXPECT_EQ(LEchange.TypeContenu(), "text/plain");
  EXPECT_EQ(Corps(LEchange).find("secret"), std::string::npos);
  EXPECT_EQ(LTraitement.TailleMaxContenu(), 10 * 1024 * 1024);
}

TEST(TraitementRequeteHttp, AdressesAutorisees) {
  TTraitementEssai LTraitement;
  LTraitement.SetAdressesAutorisees({"10.0.0.1"});
  TEchangeConnexionHttp LAutorise(GRH_Get, "/a", "10.0.0.1"), LRefuse(GRH_Get, "/a", "10.0.0.2");
  LTraitement.Traiter(LAutorise);
  LTraitement.Traiter(LRefuse);
  EXPECT_EQ(LAutorise.Statut(), 200);
  EXPECT_EQ(Corps(LAutorise), "moitié");
  EXPECT_EQ(LRefuse.Statut(), 403);
}

TEST(TraitementRequeteHttp, EntetesSupplementairesSansSautDeLigne) {
  TEchangeConnexionHttp LEchange(GRH_Get, "/a");
  for (const char* L : {"a\r\nSet-Cookie: x", "a\nb", "é"})
    EXPECT_THROW(LEchange.SetEnteteReponseSupplementaire(erhContentDisposition, L), EArgumentInvalide) << L;
  EXPECT_THROW(LEchange.SetEnteteReponseSupplementaire(erhContentDisposition, std::string("a\0b", 3)), EArgumentInvalide);
  LEchange.PasDeCache();
  EXPECT_EQ(LEchange.EnteteReponseSupplementaire(erhCacheControl), "no-cache");
  EXPECT_EQ(LEchange.EnteteReponseSupplementaire(erhPragma), "no-cache");
  EXPECT_EQ(LEchange.EnteteReponseSupplementaire(erhContentDisposition), "");
  LEchange.SetEnteteRequete("Cookie", "s=1");
  EXPECT_EQ(LEchange.EnteteRequete("COOKIE"), "s=1");
}

TEST(TraitementRequeteHttp, TypesMIME) {
  EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension("zip"), "application/zip");
  EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension(".ZIP"), "application/zip");
  EXPECT_EQ(TTypesMIMECourants::StrMIMEPourLExtension("xyz"), "application/octet-stream");
}

}  // namespace
}  // namespace qv
