#include "core/serialisation/ExceptionsStandard.h"

#include <gtest/gtest.h>
#include <unistd.h>


namespace qv {
namespace {

TEST(ExceptionsStandard, FichierExistantGardeSaDate) {
  const double LDate = 45122.604340277778;  // 15 July 2023 14:30:15.000
  const TExceptionFichierExistant E("Le fichier existe déjà", LDate);
  std::unique_ptr<EExceptionSerialisable> LBinaire = ExceptionDepuisOctets(ExceptionEnOctets(E));
  auto* B = dynamic_cast<TExceptionFichierExistant*>(LBinaire.get());
  ASSERT_NE(B, nullptr);
  EXPECT_EQ(B->Message(), "Le fichier existe déjà");
  EXPECT_EQ(B->DateFichier(), LDate);

}

TEST(ExceptionsStandard, EnregistreesParLeurNom) {
  for (const char* N : {"TEXCEPTIONFICHIEREXISTANT", "TEXCEPTIONCONSTRUCTIONFICSONDAGES", "TRECHERCHEIDENTRAPPROCHEIMPOSSIBLE"})
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(N)) << N;
  EXPECT_EQ(IdentifiantSessionWindows(), static_cast<uint32_t>(getsid(0)));
}

}  // namespace
}  // namespace qv
