#include "core/serialisation/MetaInfo.h"

#include <gtest/gtest.h>

#include "core/serialisation/ObjetSerialisable.h"

namespace qv {
namespace {

class TAncetre : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TAncetre, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
};
class TDescendant : public TAncetre {
  QV_CLASSE_SERIALISABLE(TDescendant, TAncetre)
  using TAncetre::TAncetre;
};

namespace autre {
// Same name as the class above, another class: the registry tells them apart by identity.
class TDescendant : public TObjetSerialisable {
  QV_CLASSE_SERIALISABLE(TDescendant, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
};
}  // namespace autre

const TGUID KGuidA = TGUID::De("{5E3C0A10-0001-4000-8000-000000000001}");
const TGUID KGuidB = TGUID::De("{5E3C0A10-0002-4000-8000-000000000002}");

TEST(MetaInfo, UnGuidDeclareDeuxFoisDonneLeMemeObjetSansNouveauNom) {
  TRef<IMetaInfo> A = TSingletonMetaInfo::GetMetaInfo(KGuidA, "ITestA", {"AliasDeA"});
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(KGuidA, "IAutreNom").Get(), A.Get());
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("IAutreNom"));
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("itesta").Get(), A.Get());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("ALIASDEA").Get(), A.Get());
  EXPECT_EQ(A->GetNom(), "ITestA");
  EXPECT_EQ(Interroger<ICacheGuid>(A)->GetTag(), 1);
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("jamais declare"));
}

TEST(MetaInfo, UnNomPartageNeDesignePlusPersonne) {
  TSingletonMetaInfo::GetMetaInfo(KGuidB, "INomPartage");
  TSingletonMetaInfo::GetMetaInfo(TGUID::De("{5E3C0A10-0003-4000-8000-000000000003}"), "IUnique", {"INomPartage"});
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("INomPartage"));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom("IUnique"));
}

TEST(MetaInfo, LaMetaInfoDUneClasseCreeCellesDeSesAncetres) {
  TRef<IMetaInfoClasse> D = TSingletonMetaInfo::GetMetaInfoClasse(ClasseDe<TDescendant>());
  EXPECT_EQ(D->GetNom(), "TDESCENDANT");
  EXPECT_EQ(D->GetClasse(), ClasseDe<TDescendant>());
  std::vector<std::string> LChaine;
  for (TRef<IMetaInfoClasse> M = D; M; M = M->GetMetaInfoParent()) LChaine.push_back(M->GetNom());
  EXPECT_EQ(LChaine, (std::vector<std::string>{"TDESCENDANT", "TANCETRE", "TOBJETSERIALISABLE", "TOBJETINTERFACABLE", "TOBJECT"}));
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(ClasseDe<TDescendant>()).Get(), D.Get());
  EXPECT_EQ(Interroger<ICacheGuid>(D)->GetTag(), 0);

  // Two classes of one name: the name finds neither, identity finds each.
  TRef<IMetaInfoClasse> LAutre = TSingletonMetaInfo::GetMetaInfoClasse(ClasseDe<autre::TDescendant>());
  EXPECT_NE(LAutre.Get(), D.Get());
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("TDescendant"));
}

TEST(MetaInfo, DeclarerUneClasseSerialisableEnregistreSesDeuxInstanciateursUneFois) {
  TRef<IMetaInfoClasse> M = TAncetre::DeclarerMetaInfoClasse();
  TRef<IInstanciateur> I1 = Interroger<IInstanciateur>(M);
  ASSERT_TRUE(I1);
  EXPECT_TRUE(Interroger<IInstanciateurObjetSerialisable>(M));
  EXPECT_EQ(TAncetre::DeclarerMetaInfoClasse().Get(), M.Get());
  EXPECT_EQ(Interroger<IInstanciateur>(M).Get(), I1.Get());
  TObjet* O = I1->Instancier();
  EXPECT_EQ(&O->Classe(), ClasseDe<TAncetre>());
  TObjet::Liberer(O);
}

}  // namespace
}  // namespace qv
